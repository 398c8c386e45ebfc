/*
 * Checks how a tournament cook's body is picked from a list of keys and weights. AdjustedWeights
 * bends the weights by a factor, GetRandomIndex draws an index from them, and GetCookShopItem
 * turns the chosen key into a shop item; the first two are tested alone, the last against a shop
 * double. The random generator is shared state, so it is seeded ahead of the draws to make them
 * repeat.
 */
#include "world/tournament/tournament_cook_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/util/random.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/shop_catalog_double.h"

namespace kitchen {
namespace {

using Builder = TournamentCookBuilder;

class TournamentCookBuilderTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shop = std::make_unique<testing::ShopCatalogDouble>();
        light = shop->Add<CookBodyShopItem>("1");
        heavy = shop->Add<CookBodyShopItem>("2");
        // An extra and not a body: its key is found in the shop but must not come back as a body.
        shop->Add<CookExtraShopItem>("3");
    }
    // How often each body is drawn over many seeds.
    std::map<const CookBodyShopItem*, int> Draws(const std::vector<CookBodyInfo>& infos, float f) {
        std::map<const CookBodyShopItem*, int> counts;
        for (int seed = 0; seed < 400; ++seed) {
            engine::Random::InitState(seed);
            // A null result is counted under the null key, which is how draws that dress nothing
            // are seen.
            ++counts[Builder::GetCookShopItem(infos, f)];
        }
        return counts;
    }

    std::unique_ptr<testing::ShopCatalogDouble> shop;
    CookBodyShopItem* light = nullptr;
    CookBodyShopItem* heavy = nullptr;
};

TEST_F(TournamentCookBuilderTest, TheRankBendsTheWeightsFromAuthoredToMirrored) {
    const struct {
        std::vector<float> weights;
        float f;
        std::vector<float> adjusted;
    } cases[] = {
        {{3.0f, 1.0f}, 0.0f, {3.0f, 1.0f}},
        {{3.0f, 1.0f}, 1.0f, {1.0f, 3.0f}},
        {{3.0f, 1.0f, 2.0f}, 0.5f, {2.0f, 2.0f, 1.0f}},
        {{2.0f, 2.0f}, 0.7f, {2.0f, 2.0f}},
        {{}, 0.5f, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Builder::AdjustedWeights(c.weights, c.f), c.adjusted);
}

TEST_F(TournamentCookBuilderTest, TheDrawWalksTheRunningSums) {
    // An empty list gives -1, while weights that are all zero still give index 0. With {0, 5} the
    // first running sum is 0 and the second 5, so the draw passes over index 0.
    const struct {
        std::vector<float> weights;
        int index;
    } cases[] = {{{2.0f}, 0}, {{0.0f, 0.0f}, 0}, {{0.0f, 5.0f}, 1}, {{}, -1}};
    for (const auto& c : cases) {
        engine::Random::InitState(9);
        EXPECT_EQ(Builder::GetRandomIndex(c.weights), c.index);
    }
}

TEST_F(TournamentCookBuilderTest, WeakRivalsWearTheAuthoredFavouriteAndStrongOnesItsMirror) {
    // Weights of 9 to 1 give the favourite about 360 of 400 draws, so 300 leaves room for chance.
    const std::vector<CookBodyInfo> infos = {{"1", 9.0f}, {"2", 1.0f}};
    auto weak = Draws(infos, 0.0f), strong = Draws(infos, 1.0f);
    EXPECT_GT(weak[light], 300);
    EXPECT_GT(strong[heavy], 300);
    EXPECT_EQ(weak.count(nullptr) + strong.count(nullptr), 0u);
}

TEST_F(TournamentCookBuilderTest, EqualWeightsTakeTheFirstAfterOneDrawAndEmptyListsDressNothing) {
    EXPECT_EQ(Draws({{"2", 1.0f}}, 0.3f)[heavy], 400);
    // Heavy stands first in the list although its key sorts last, so list order decides between
    // equals.
    EXPECT_EQ(Draws({{"2", 4.0f}, {"1", 4.0f}}, 0.3f)[heavy], 400);
    // The one float draw is made either way, so later draws do not move.
    for (const std::vector<CookBodyInfo>& infos : {std::vector<CookBodyInfo>{{"2", 4.0f}, {"1", 4.0f}},
                                                    std::vector<CookBodyInfo>{}}) {
        engine::Random::InitState(5);
        Builder::GetCookShopItem(infos, 0.3f);
        const auto after = engine::Random::GetState();
        engine::Random::InitState(5);
        engine::Random::Value();
        EXPECT_EQ(after, engine::Random::GetState());
    }
    EXPECT_EQ(Draws({}, 0.5f)[nullptr], 400);
    // A key of another kind of skin, or of nothing, dresses nothing.
    EXPECT_EQ(Draws({{"3", 1.0f}}, 0.5f)[nullptr], 400);
    EXPECT_EQ(Draws({{"99", 1.0f}}, 0.5f)[nullptr], 400);
}

}  // namespace
}  // namespace kitchen
