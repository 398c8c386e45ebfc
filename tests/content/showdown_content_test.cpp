// The authored showdown: the schedule brings each boss in turn, each one a
// customer kind with its own template, look, name, rules and dishes; the
// referees' votes move them; the new location is drawn in 3D.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/location_view.h"
#include "content/register_all.h"
#include "content/showdown_templates.h"
#include "content/ui_templates.h"
#include "core/boot/game_links.h"
#include "core/recipes/i_recipe.h"
#include "core/recipes/recipe_day_set.h"
#include "core/recipes/recipe_manager.h"
#include "core/recipes/selective_recipe.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "world/customers/customer.h"
#include "world/customers/customer_settings.h"
#include "world/hubs/hub_manager.h"
#include "world/hubs/hub_scene.h"
#include "world/hubs/new_location_screen.h"
#include "world/showdown/boss_customer.h"
#include "world/showdown/boss_hub_scene.h"
#include "world/showdown/referee_customer.h"
#include "world/showdown/showdown_settings.h"

namespace kitchen {
namespace {

using engine::GameObject;

// The order matters: the schedule test compares the boss days with this list index by index.
// IsBoss uses the same list just for membership.
constexpr CustomerType kBossesInTurn[] = {CustomerType::Boss1, CustomerType::Boss2, CustomerType::Boss3,
                                          CustomerType::Boss4, CustomerType::Boss5};

bool IsBoss(CustomerType type) {
    for (CustomerType boss : kBossesInTurn)
        if (boss == type) return true;
    return false;
}

// The boss day sets from the first day, through the first days and the
// cycle twice over, with the level number each starts at.
struct BossDay {
    CustomerType boss;
    // Counted from 0, as the sum of the recipes of the days before it.
    int firstLevel;
    // Borrowed from the recipe manager, not owned.
    const IRecipeDaySet* set;
};

// Walks the days by index and keeps a running level number. With days of 3, 4 and 5 recipes the
// starts are 0, 3 and 7, so a boss on the third day is recorded with firstLevel 7.
std::vector<BossDay> BossDays() {
    const RecipeManager* recipes = RecipeManager::Instance();
    const RecipeManagerRandomData& data = recipes->RandomData();
    // Two rounds of the cycle, so that the list goes on past the point where the days begin to
    // repeat. With 10 first days and a cycle of 6 this gives 22 days.
    const size_t days = data.recipeDaysSets.size() + 2 * data.cycleRecipeDaysSets.size();
    std::vector<BossDay> found;
    int level = 0;
    for (size_t day = 0; day < days; ++day) {
        const IRecipeDaySet* set = recipes->GetRecipeDaySet(static_cast<int>(day));
        // A missing set ends the walk early, and the boss days found so far are returned.
        if (!set) break;
        // The day is recorded before its own recipes are added, which makes the number its first
        // level and not its last.
        if (set->HubType() == HubType::Boss) found.push_back({set->CustomerType(), level, set});
        level += set->RecipesCount();
    }
    return found;
}

class ShowdownContentTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
    }
};

TEST_F(ShowdownContentTest, TheBossHubDaysBringEveryBossInTurnAndTheCycleBringsThemBack) {
    const std::vector<BossDay> days = BossDays();
    // One boss day more than there are bosses, so at least 6. This makes the index just past the
    // last boss valid below.
    ASSERT_GE(days.size(), std::size(kBossesInTurn) + 1);
    for (size_t i = 0; i < std::size(kBossesInTurn); ++i)
        EXPECT_EQ(days[i].boss, kBossesInTurn[i]) << "boss day " << i << " at level " << days[i].firstLevel;
    // Any boss will do here; the order is checked for the first round alone.
    EXPECT_TRUE(IsBoss(days[std::size(kBossesInTurn)].boss)) << "a long run meets bosses again";
    for (const BossDay& day : days) {
        EXPECT_TRUE(IsBoss(day.boss)) << "the boss hub only hosts bosses, level " << day.firstLevel;
        // A day before a boss is played somewhere else, so a win opens a location.
        if (day.firstLevel > 0) {
            int d = 0;
            const IRecipeDaySet* before = nullptr;
            std::shared_ptr<IRecipe> none;
            // Asks for the level just before the boss day, which is the last one of the previous
            // day: for a boss day starting at 7 that is level 6. The day set comes back through an
            // output argument, and the recipe is not needed. Two boss days in a row would fail
            // below.
            RecipeManager::Instance()->CalculateRecipeData(day.firstLevel - 1, d, before, none, false);
            ASSERT_NE(before, nullptr);
            EXPECT_NE(before->HubType(), HubType::Boss) << "level " << day.firstLevel;
        }
    }
    // Other hubs never host a boss.
    const RecipeManagerRandomData& data = RecipeManager::Instance()->RandomData();
    // Reads the two authored lists themselves, so a day that BossDays did not reach is covered
    // too. Comparing two booleans catches both a boss in an ordinary hub and an ordinary customer
    // in the boss hub.
    for (const auto* list : {&data.recipeDaysSets, &data.cycleRecipeDaysSets})
        for (const auto& set : *list) EXPECT_EQ(set.HubType() == HubType::Boss, IsBoss(set.CustomerType()));
}

TEST_F(ShowdownContentTest, EveryBossIsAKindOfCustomerWithItsOwnLookNameRulesAndADishForEveryChoice) {
    const auto* catalog = engine::Assets::LoadSettings<CustomerSettingsCatalog>("CustomerSettingsCatalog");
    ASSERT_NE(catalog, nullptr);
    // These sets and the one for seeds live across the loop, so a value shared by two bosses fails
    // at the second of them.
    std::set<std::string> names, prefsKeys;
    std::set<int> seeds;
    for (CustomerType type : kBossesInTurn) {
        const std::string boss = EnumToString(type);
        // Reset for each boss, so that a missing record can't pass on the strength of the previous
        // one. A record of another class than MaleCustomerSettings also ends up as null.
        const MaleCustomerSettings* settings = nullptr;
        for (const auto& record : catalog->All())
            if (record && record->CustomerType() == type) settings = dynamic_cast<const MaleCustomerSettings*>(record.Get());
        ASSERT_NE(settings, nullptr) << boss << " has a male customer record";
        // The boss wears its own clothes and hat.
        EXPECT_EQ(EnumToString(settings->clothesType), boss) << boss;
        // Clothes and hairstyle are compared with the customer type as text, so the names of these
        // enum values have to stay spelled alike.
        EXPECT_EQ(EnumToString(settings->hairstyleType), boss) << boss;
        const Customer* customer = settings->OverridenCustomerTemplate();
        ASSERT_NE(customer, nullptr) << boss;
        // Compares pointers: the record must refer to the very template that the boss's path
        // loads, not to a copy that looks the same.
        EXPECT_EQ(customer, engine::Assets::Load<Customer>(content::BossTemplatePath(type))) << boss;
        const BossCustomer* bossPart = customer->GetGameObject()->GetComponent<BossCustomer>();
        ASSERT_NE(bossPart, nullptr) << boss;
        EXPECT_NE(bossPart->Name(), bossPart->nameKey) << boss << " has a localised name";
        EXPECT_TRUE(names.insert(bossPart->Name()).second) << boss;
        EXPECT_NE(bossPart->Icon(), nullptr) << boss;
        const ShowdownSettings* rules = bossPart->GetShowdownSettings();
        ASSERT_NE(rules, nullptr) << boss;
        EXPECT_FALSE(rules->prefsKey.empty()) << boss;
        // With a shared key one boss's losses would be counted against another.
        EXPECT_TRUE(prefsKeys.insert(rules->prefsKey).second) << boss << " keeps its own lose count";
        // Two bosses with the same seed would draw the same sequence of votes.
        EXPECT_TRUE(seeds.insert(rules->randomSeed).second) << boss << " draws its own votes";
    }

    // Every choice on a boss day is a dish its boss can set beside the player's.
    for (const BossDay& day : BossDays()) {
        const auto* customer = engine::Assets::Load<Customer>(content::BossTemplatePath(day.boss));
        ASSERT_NE(customer, nullptr);
        const BossCustomer* bossPart = customer->GetGameObject()->GetComponent<BossCustomer>();
        for (int slot = 0; slot < day.set->RecipesCount(); ++slot) {
            // Kept in a local because choices below points into this recipe and relies on it
            // staying alive.
            const std::shared_ptr<IRecipe> recipe = day.set->GetRecipe(slot);
            const auto* choices = dynamic_cast<const SelectiveRecipe*>(recipe.get());
            // The recipe in a boss day's slot must be a SelectiveRecipe; another kind gives null
            // here.
            ASSERT_NE(choices, nullptr) << EnumToString(day.boss) << " slot " << slot << " is a choice";
            EXPECT_GE(choices->Recipes().size(), 2u);
            for (const auto& choice : choices->Recipes()) {
                // Starts as null, so a failed creation leaves nothing to destroy below.
                GameObject* dish = nullptr;
                EXPECT_TRUE(bossPart->TryCreateDish(choice->ResultType(), dish))
                    << EnumToString(day.boss) << " " << EnumToString(choice->ResultType());
                // A created dish is a live object, and many are made in these loops, so each is
                // destroyed before the next choice.
                if (dish) engine::Destroy(dish);
            }
        }
    }
}

// Returns the shared template, or null if the hub has no link. Callers that animate or change it
// have to instantiate it.
engine::GameObject* HubTemplate(HubType type) {
    AssetLink* link = nullptr;
    if (!HubManager::Instance()->TryGetAssetLink(type, link) || !link) return nullptr;
    return engine::Assets::Load<GameObject>(link->assetPath);
}

// The vote runs through three clips: 0.35 seconds up, 2 seconds of waving, 0.35 seconds down. The
// test samples heights along this timeline, so a change in the length of a clip moves the moments
// chosen below as well.
TEST_F(ShowdownContentTest, ARefereeSwingsItsSignUpUprightWavesItWhileTheNumberShowsAndLowersItAfter) {
    GameObject* hubTemplate = HubTemplate(HubType::Boss);
    ASSERT_NE(hubTemplate, nullptr);
    // An instance, because voting moves the arm and switches the animator.
    auto* hub = engine::Instantiate(hubTemplate)->GetComponent<BossHubScene>();
    ASSERT_FALSE(hub->refereeCustomers.empty());
    RefereeCustomer* referee = hub->refereeCustomers[0].Get();
    // Found by child names, so renaming the arm or the sign in the template fails here.
    engine::Transform* sign = referee->GetTransform()->Find("Arm/Sign");
    ASSERT_NE(sign, nullptr);
    // Reads the position afresh with every call, so the same lambda serves the whole timeline.
    const auto height = [&] { return sign->GetPosition().y; };
    engine::Engine::Step();
    // The resting height, measured before the vote; the later heights are compared with it, so no
    // absolute position is assumed.
    const float down = height();

    referee->Vote(7);
    // Measured in engine time, which advances with the steps run here and not with the clock on
    // the wall.
    const double start = engine::Time::Now().time;
    const auto since = [&] { return engine::Time::Now().time - start; };
    // At 0.15 of the 0.35 seconds the arm must have left its rest without having to be fully up.
    engine::Engine::RunFor(0.15);
    EXPECT_GT(height(), down + 2.0f) << "on its way up";
    EXPECT_TRUE(referee->IsVoting());
    // Just past the end of the raising clip at 0.35, when the sign should have arrived.
    engine::Engine::RunUntil([&] { return since() >= 0.36; }, 60);
    const float up = height();
    EXPECT_GT(up, down + 15.0f) << "held up over the head";
    // For two unit vectors the dot product is the cosine of the angle between them, so 0.98 allows
    // a tilt of about 11 degrees.
    EXPECT_GT(glm::dot(sign->Up(), engine::Vector3(0.0f, 1.0f, 0.0f)), 0.98f) << "its board upright";
    EXPECT_EQ(referee->votingValueLabel->GetText(), "7");

    // While the number shows, the sign waves from side to side, still up.
    float left = 1e9f, right = -1e9f;
    engine::Engine::RunUntil(
        [&] {
            // The predicate doubles as the sampler: it records the extremes and checks the height
            // whenever the wait asks it. Both extremes start reversed, so the first sample sets
            // them.
            left = std::min(left, sign->GetPosition().x);
            right = std::max(right, sign->GetPosition().x);
            EXPECT_GT(height(), down + 10.0f) << since();
            // Stops shortly before 2.35, when the raise and the wave are over and the sign starts
            // to come down; sampling on would fail the height check above.
            return since() >= 2.3;
        },
        600);
    EXPECT_GT(right - left, 2.0f);

    engine::Engine::RunUntil([&] { return !referee->IsVoting(); }, 600);
    // The sum is 2.7 seconds. The end is noticed only when the condition is next asked, and the
    // tolerance of 0.04 leaves room for that.
    EXPECT_NEAR(since(), 0.35 + 2.0 + 0.35, 0.04) << "the three clips, one after another";
    EXPECT_NEAR(height(), down, 0.01f) << "lowered again";
    // The animator runs for the vote and has to be off again once the sign is at rest.
    EXPECT_FALSE(referee->animator->IsEnabled());
}

TEST_F(ShowdownContentTest, TheNewLocationIsACopyOfItsHubDrawnIn3DThatGoesWithTheScreen) {
    InstallGameLinks();
    // The last order of the first boss: the next is on the beach.
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(35);
    auto* source = engine::Assets::Load<NewLocationScreen>(content::ScreenPath(CustomUI::ScreenType::NewLocation));
    ASSERT_NE(source, nullptr);
    // The level number is set before this, because the announced hub is read straight after, with
    // no frame in between.
    NewLocationScreen* screen = engine::Instantiate(source);
    ASSERT_EQ(screen->AnnouncedHubType(), HubType::Beach);
    // The view, its stage and its texture are examined only after a frame has run.
    engine::Engine::Step();
    auto* view = screen->GetGameObject()->GetComponentInChildren<content::LocationView>(true);
    ASSERT_NE(view, nullptr);
    BestPrizeScene* stage = view->Stage();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->CurrentPrize(), nullptr);
    // The copy of the hub stands on the stage in the place of a prize, so it is reached through
    // CurrentPrize.
    const auto* copy = stage->CurrentPrize()->GetComponent<kitchen::HubScene>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->hubType, HubType::Beach);
    // Inactive renderers are included, so furniture that is switched on later is already on the
    // right layer. One left on another layer would be missing from the stage camera's picture.
    const auto renderers = copy->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (const engine::MeshRenderer* renderer : renderers)
        ASSERT_EQ(renderer->GetGameObject()->GetLayer(), stage->CurrentLayer()) << "only the stage's camera sees it";

    // The stage's camera draws it every frame into the picture the view shows.
    engine::Camera* camera = stage->camera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->IsEnabled());
    engine::RenderTexture* texture = view->Texture();
    ASSERT_NE(texture, nullptr);
    // Camera, texture and image must agree on one and the same object; with two textures the
    // camera would draw into one while the screen shows the other.
    EXPECT_EQ(camera->targetTexture.Get(), texture);
    EXPECT_TRUE(texture->IsCreated());
    // The size is fixed at 1440 by 1120, a picture of 9 to 7; an image of another shape would
    // stretch it.
    EXPECT_EQ(texture->GetWidth(), 1440);
    EXPECT_EQ(texture->GetHeight(), 1120);
    EXPECT_EQ(view->rawImage->GetTexture(), texture);
    EXPECT_TRUE(view->rawImage->IsEnabled());
    // The middle of its ground in sight.
    const engine::Vector3 middle = camera->WorldToViewportPoint(copy->GetTransform()->TransformPoint({0.0f, 0.0f, 100.0f}));
    EXPECT_GT(middle.x, 0.2f);
    EXPECT_LT(middle.x, 0.8f);
    EXPECT_GT(middle.y, 0.1f);
    EXPECT_LT(middle.y, 0.9f);
    // The z of a viewport point is its distance from the camera, so it compares directly with the
    // clip planes. Outside them the ground would be cut away even though x and y are in view.
    EXPECT_GT(middle.z, camera->nearClipPlane);
    EXPECT_LT(middle.z, camera->farClipPlane);

    // These references turn false once their object is destroyed, which a raw pointer can't tell.
    // They are taken before the screen goes, while both pointers are still good.
    engine::Ref<engine::GameObject> stageObject(stage->GetGameObject());
    engine::Ref<engine::RenderTexture> picture(texture);
    engine::Destroy(screen->GetGameObject());
    // Gives the engine a frame to finish the destruction before the references are checked.
    engine::Engine::Step();
    EXPECT_FALSE(stageObject) << "the copy of the hub goes with the screen";
    EXPECT_FALSE(picture);
}

}  // namespace
}  // namespace kitchen
