/*
 * Lays out one point per recipe of the current block of days along a strip and animates the step
 * to the next point. Awake finds the hub and hands it to Build, which picks the look, loads and
 * trims the recipes, then creates the strips and the caption. Initialize relies on that result: it
 * creates the points, places them and jumps to the current state, after which Show can animate.
 * Recipes, points and currentRecipeIndex share one numbering that starts at the block's first
 * recipe.
 */
#include "screens/results/location_map.h"

#include <string>

#include "core/assets/resource_manager.h"
#include "core/day/day_recipe_manager.h"
#include "core/game/game_manager.h"
#include "core/recipes/recipe_day_set.h"
#include "core/recipes/recipe_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "foundation/values/transform_extension.h"
#include "world/hubs/hub_scene.h"

namespace kitchen {

namespace {

using PointType = LocationMapPoint::PointType;
using PointState = LocationMapPoint::PointState;

int LevelNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }

// The day of -1 equals the value CreatePoints starts comparing with, so a leading recipe whose day
// stays unresolved does not count as the first of a day. The set is borrowed and has to be tested
// for null.
struct DayOf {
    int day = -1;
    const IRecipeDaySet* set = nullptr;
};

// The index is on the scale of LevelNumber(), not a position in the block. Callers convert with
// LevelNumber() - currentRecipeIndex + i: at level 12 with current index 2, the block starts at
// 10.
DayOf DayOfRecipe(int recipeIndex) {
    DayOf out;
    std::shared_ptr<IRecipe> none;
    RecipeManager::Instance()->CalculateRecipeData(recipeIndex, out.day, out.set, none, false);
    return out;
}

// The picture of the equipment a recipe unlocks; false when it unlocks none.
bool TryGetUnlockedIcon(ContentItem::ContentItemType type, engine::Sprite*& sprite) {
    sprite = nullptr;
    return type != ContentItem::ContentItemType::None;
}

// Returns null when nothing could be instantiated. The z is written after the reset so that the
// reset cannot undo it, and the copy is switched on in case its template is kept inactive.
template <class T>
T* Place(const T* source, engine::Transform* parent, float z) {
    T* made = engine::Instantiate(source, parent);
    if (!made) return nullptr;
    TransfromExtension::ResetTransform(made->GetTransform());
    TransfromExtension::SetLocalZ(made->GetTransform(), z);
    made->GetGameObject()->SetActive(true);
    return made;
}

}  // namespace

void LocationMap::Awake() {
    GameManager* game = GameManager::InstanceIfExist();
    IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    const HubScene* hub = restaurant ? restaurant->CurrentHubScene() : nullptr;
    if (!hub) {
        engine::Log::Warning("Location map: no hub scene is shown; the map is hidden");
        GetGameObject()->SetActive(false);
        return;
    }
    Build(hub->HubType());
}

bool LocationMap::Build(HubType hub) {
    const MapInfo* info = nullptr;
    // The first entry for the hub wins, so a duplicate further down the list has no effect.
    for (const MapInfo& candidate : mapInfos)
        if (candidate.hubType == hub) {
            info = &candidate;
            break;
        }
    if (!info || !info->splineTemplate) {
        engine::Log::Warning("Location map: no map for the hub " + EnumToString(hub) + "; the map is hidden");
        GetGameObject()->SetActive(false);
        return false;
    }
    // The recipes and the current index have to come from the same call, because the level
    // arithmetic below and in CreatePoints combines them.
    recipes = RecipeManager::Instance()->GetRecipes(DaysCount, currentRecipeIndex);
    // A block that does not end with a boss day shows its first three days.
    if (!recipes.empty()) {
        // With level 12, current index 2 and 8 recipes, first is 10 and the last recipe is 17. If
        // the day of 17 is no boss day and has 3 recipes, the list shrinks to 5.
        const int first = LevelNumber() - currentRecipeIndex;
        const DayOf last = DayOfRecipe(first + static_cast<int>(recipes.size()) - 1);
        if (last.set && last.set->HubType() != HubType::Boss) {
            // Kept between 0 and the list's size, so the unsigned subtraction in the resize cannot
            // wrap around.
            const int drop = std::min(static_cast<int>(recipes.size()), std::max(0, last.set->RecipesCount()));
            recipes.resize(recipes.size() - static_cast<size_t>(drop));
        }
    }
    // The count is taken after the trimming, since it selects the template made for exactly that
    // many points.
    CreateSplines(*info, static_cast<int>(recipes.size()));
    UpdateLocationInfo(hub);
    return true;
}

// A concrete template is used when its number of authored factors equals count, the first such one
// winning; otherwise the general template serves, which Build has checked to be set.
void LocationMap::CreateSplines(const MapInfo& info, int count) {
    const LocationMapSpline* source = info.splineTemplate.Get();
    for (const auto& concrete : info.concreteSplineTemplates)
        if (concrete && concrete->PointsCount() == count) {
            source = concrete.Get();
            break;
        }
    engine::Transform* strips = mapParent ? mapParent.Get() : GetTransform();
    // The three strips are copies of one template, so their paths coincide. Their z steps,
    // continued by -0.03 for the points, keep the layers at distinct depths.
    _disabledSpline = Place(source, GetTransform(), 0.0f);
    _backSpline = Place(source, strips, -0.01f);
    _fillSpline = Place(source, strips, -0.02f);
    if (LocationMapSpline* s = _disabledSpline.Get()) {
        s->SetFillValue(1.0f);
        // Only the strip's object is switched off. The spline itself stays in use, as Initialize
        // places the points with it.
        s->SetIsVisible(false);
    }
    if (LocationMapSpline* s = _backSpline.Get()) {
        s->SetFillValue(1.0f);
        s->SetColor(info.backColor);
    }
    if (LocationMapSpline* s = _fillSpline.Get()) {
        s->SetFillValue(1.0f);
        s->SetColor(info.frontColor);
    }
}

// For a hub without info the picture and the label stay as authored.
void LocationMap::UpdateLocationInfo(HubType hub) {
    ResourceManager::HubInfo info;
    if (!ResourceManager::Instance()->TryGetHubInfo(hub, info)) return;
    if (engine::Image* image = locationImage.Get()) image->SetSprite(ResourceManager::LoadSprite(info.hubSprite));
    if (engine::Text* label = locationLabel.Get())
        label->SetText(engine::sdk::Plovix::getLocalizedString(info.mapNameKey));
}

// False before CreatePoints has run, and also when the current recipe was trimmed away: index 5
// with 5 points left has none.
bool LocationMap::HasCurrentPoint() const {
    return currentRecipeIndex >= 0 && currentRecipeIndex < static_cast<int>(_points.size());
}

// Boss comes before event, event before equipment, and the rest are empty. The equipment test
// looks at the recipe before, so the block's first point never gets that kind. Without a point
// template no points exist, and both Initialize and Show then leave the states alone.
void LocationMap::CreatePoints() {
    const LocationMapPoint* source = pointTemplate.Get();
    if (!source) return;
    const int first = LevelNumber() - currentRecipeIndex;
    int previousDay = -1;
    for (size_t i = 0; i < recipes.size(); ++i) {
        const DayOf day = DayOfRecipe(first + static_cast<int>(i));
        // A boss or event marks only the first recipe of its day: for the days 7, 7, 7, 8 that is
        // positions 0 and 3.
        const bool firstOfDay = day.day != previousDay;
        previousDay = day.day;
        PointType type = PointType::Empty;
        engine::Sprite* sprite = nullptr;
        const DayEventInfo* event = nullptr;
        if (firstOfDay && day.set && day.set->HubType() == HubType::Boss) {
            type = PointType::Boss;
            ResourceManager::Instance()->TryGetCustomerSprite(day.set->CustomerType(), sprite);
        } else if (firstOfDay && day.set && day.set->DayEventType() != DayEventType::None) {
            type = PointType::Event;
            // The point remains an event even when no info is found; it then has no picture.
            if (DayRecipeManager::Instance()->TryGetDayEvent(day.set->DayEventType(), event) && event)
                sprite = ResourceManager::LoadSprite(event->locationMapIcon);
        } else if (i > 0 && recipes[i - 1] && TryGetUnlockedIcon(recipes[i - 1]->UnlockedItem(), sprite)) {
            // Equipment shows on the first level that can use it.
            type = PointType::Mechanics;
        }
        LocationMapPoint* point = Place(source, pointParent ? pointParent.Get() : GetTransform(), -0.03f);
        point->Initialize(type, sprite);
        _points.emplace_back(point);
    }
}

// Call it once after Build: the points are appended to the list, not replaced.
void LocationMap::Initialize() {
    CreatePoints();
    const int count = static_cast<int>(_points.size());
    LocationMapSpline* placement = _disabledSpline.Get();
    for (int i = 0; i < count; ++i) {
        LocationMapPoint* point = _points[static_cast<size_t>(i)].Get();
        if (placement && point) placement->SetPointPosition(point->GetGameObject()->GetComponent<engine::RectTransform>(), i, count);
    }
    // The current recipe may lie in a day the map leaves out: nothing to mark.
    if (!HasCurrentPoint()) return;
    for (int i = 0; i < currentRecipeIndex; ++i)
        if (LocationMapPoint* point = _points[static_cast<size_t>(i)].Get())
            point->PlayStateAnimation(PointState::Passed, true, nullptr);
    if (LocationMapPoint* current = _points[static_cast<size_t>(currentRecipeIndex)].Get())
        current->PlayStateAnimation(PointState::ReadyToPass, true, nullptr);
    // Without authored factors, index 2 of 5 points fills the strip to 2 / 4 = 0.5.
    if (LocationMapSpline* fill = _fillSpline.Get()) fill->Fill(currentRecipeIndex, count, true, nullptr);
}

// Runs as a chain in which each step starts the next from its callback: current point passed,
// strip filled, next point ready. At the last point it ends after the first step.
void LocationMap::Show() {
    if (!HasCurrentPoint()) return;
    LocationMapPoint* current = _points[static_cast<size_t>(currentRecipeIndex)].Get();
    if (!current) return;
    // The callbacks may come after the map is destroyed, so they hold a Ref and test it instead of
    // capturing this.
    engine::Ref<LocationMap> self(this);
    current->PlayStateAnimation(PointState::Passed, false, [self] {
        LocationMap* map = self.Get();
        if (!map) return;
        const int next = map->currentRecipeIndex + 1;
        const int count = static_cast<int>(map->_points.size());
        if (next >= count) return;
        LocationMapSpline* fill = map->_fillSpline.Get();
        auto ready = [self, next] {
            if (!self) return;
            if (LocationMapPoint* point = self->_points[static_cast<size_t>(next)].Get())
                point->PlayStateAnimation(PointState::ReadyToPass, false, nullptr);
        };
        if (fill)
            fill->Fill(next, count, false, ready);
        else
            ready();
    });
}

}  // namespace kitchen
