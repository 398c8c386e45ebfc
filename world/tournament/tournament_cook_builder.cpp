/*
 * Creates a rival cook and dresses it with one weighted draw each for body, extra and head.
 * Authored weights are bent by the rival's rank share, an index is drawn from them, and that index
 * picks a skin from a list resolved in the same order. Seeding once per cook makes its look
 * repeatable for the same seed, share and lists.
 */
#include "world/tournament/tournament_cook_builder.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/util/log.h"
#include "engine/util/random.h"
#include "world/tournament/tournament_shop_items.h"

namespace kitchen {

namespace {

template <class TItem>
ItemType TypeOf();
template <>
ItemType TypeOf<CookBodyShopItem>() { return ItemType::CookBody; }
template <>
ItemType TypeOf<CookExtraShopItem>() { return ItemType::CookExtra; }
template <>
ItemType TypeOf<CookHeadShopItem>() { return ItemType::CookHead; }

}  // namespace

template <class TItem>
const TItem* CookPartInfo<TItem>::ShopItem() const {
    // The cast gives null when the item found is of another kind.
    return dynamic_cast<const TItem*>(FindTournamentShopItem(shopItem, TypeOf<TItem>()));
}

// The member above is defined in this source file, so each kind used elsewhere must be
// instantiated here. A new kind also needs its own TypeOf.
template struct CookPartInfo<CookBodyShopItem>;
template struct CookPartInfo<CookExtraShopItem>;
template struct CookPartInfo<CookHeadShopItem>;

std::vector<float> TournamentCookBuilder::AdjustedWeights(const std::vector<float>& weights, float positionFactor) {
    if (weights.empty()) return {};
    const auto [lightest, heaviest] = std::minmax_element(weights.begin(), weights.end());
    // The test is negated so that a NaN spread also returns the weights unchanged, before the
    // division below.
    const float a = *lightest, b = *heaviest;
    // Equal weights have no spread to bend (the first entry is taken).
    if (!(b - a > 0.0f)) return weights;
    std::vector<float> adjusted;
    adjusted.reserve(weights.size());
    // Each weight becomes its distance from f on a 0..1 scale, stretched back to the old range.
    // Weights 1, 3, 5 stay the same at f = 0, become 3, 1, 3 at f = 0.5 and 5, 3, 1 at f = 1.
    for (float w : weights) adjusted.push_back(a + (b - a) * std::fabs((w - a) / (b - a) - positionFactor));
    return adjusted;
}

bool TournamentCookBuilder::AllEqual(const std::vector<float>& weights) {
    // No unequal neighbours means all are equal; an empty list counts as equal too.
    return std::adjacent_find(weights.begin(), weights.end(), std::not_equal_to<float>()) == weights.end();
}

int TournamentCookBuilder::GetRandomIndex(const std::vector<float>& weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    const float r = engine::Random::Range(0.0f, total);
    float running = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        // With weights 1, 3, 5 the total is 9; a draw of 3.5 passes the running sum 1 and stops at
        // 4, giving index 1.
        running += weights[i];
        if (r <= running) return static_cast<int>(i);
    }
    return -1;
}

namespace {

template <class TItem>
std::vector<const TItem*> Resolve(const std::vector<CookPartInfo<TItem>>& infos) {
    std::vector<const TItem*> items;
    items.reserve(infos.size());
    // Null results are kept, so that an index into the infos fits the items as well.
    for (const auto& info : infos) items.push_back(info.ShopItem());
    return items;
}

template <class TItem>
const TItem* Draw(const std::vector<CookPartInfo<TItem>>& infos, const std::vector<const TItem*>& items, float f) {
    const int index = TournamentCookBuilder::DrawCookPart(infos, f);
    // The bounds check matters because a caller may pass skins resolved from lists of another
    // length.
    return index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

TournamentCookBuilder::Skins TournamentCookBuilder::ResolveSkins() const {
    return {Resolve(cookBodyInfos), Resolve(cookExtraInfos), Resolve(cookHeadInfos)};
}

Cook* TournamentCookBuilder::CreateEnemyCook(int seed, float positionFactor, engine::Transform* parent) {
    return CreateEnemyCook(seed, positionFactor, parent, ResolveSkins());
}

Cook* TournamentCookBuilder::CreateEnemyCook(int seed, float positionFactor, engine::Transform* parent,
                                             const Skins& skins) {
    // Body, extra and head draw in this fixed order from the seed, so swapping them would change
    // how existing seeds dress.
    engine::Random::InitState(seed);
    Cook* cook = cookAsset.Instantiate(parent);
    if (!cook) return nullptr;
    engine::Transform* transform = cook->GetTransform();
    transform->SetLocalPosition(engine::Vector3(0.0f));
    transform->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    transform->SetLocalScale(engine::Vector3(1.0f));
    // NaN is handled first, since clamp would let it through.
    const float f = std::isnan(positionFactor) ? 0.0f : std::clamp(positionFactor, 0.0f, 1.0f);
    // When no skin is found the setter is not called, and the cook keeps what the template gave
    // it.
    if (const CookBodyShopItem* body = Draw(cookBodyInfos, skins.bodies, f)) cook->SetBody(*body);
    if (const CookExtraShopItem* extra = Draw(cookExtraInfos, skins.extras, f)) cook->SetExtra(*extra);
    if (const CookHeadShopItem* head = Draw(cookHeadInfos, skins.heads, f)) cook->SetHead(*head);
    return cook;
}

}  // namespace kitchen
