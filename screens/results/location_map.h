#pragma once

#include <memory>
#include <vector>

#include "core/recipes/i_recipe.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/results/location_map_point.h"
#include "screens/results/location_map_spline.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// The result screen's map of the days around the current one: a point per
// recipe along a strip filled up to the player, and the hub's picture and
// name. Stage two marks the current point passed, fills on to the next and
// makes it ready.
class LocationMap : public engine::Component {
public:
    static constexpr int DaysCount = 4;

    struct MapInfo {
        HubType hubType = HubType::None;
        engine::Ref<LocationMapSpline> splineTemplate;
        std::vector<engine::Ref<LocationMapSpline>> concreteSplineTemplates;
        engine::Color backColor = engine::Color::White;
        engine::Color frontColor = engine::Color::White;
    };

    void Initialize();
    void Show();

    const std::vector<engine::Ref<LocationMapPoint>>& Points() const { return _points; }
    const std::vector<std::shared_ptr<IRecipe>>& Recipes() const { return recipes; }
    int CurrentRecipeIndex() const { return currentRecipeIndex; }
    LocationMapSpline* FillSpline() const { return _fillSpline.Get(); }
    LocationMapSpline* DisabledSpline() const { return _disabledSpline.Get(); }
    // Built for a hub (the hub scene's, when the map wakes); false, with
    // the map hidden, when it has no look for it.
    bool Build(HubType hub);

    // Authored.
    engine::Ref<engine::Transform> mapParent;
    std::vector<MapInfo> mapInfos;
    engine::Ref<engine::Transform> pointParent;
    engine::Ref<LocationMapPoint> pointTemplate;
    engine::Ref<engine::Image> locationImage;
    engine::Ref<engine::Text> locationLabel;

protected:
    void Awake() override;

private:
    void CreateSplines(const MapInfo& info, int count);
    void UpdateLocationInfo(HubType hub);
    void CreatePoints();
    // Whether the current recipe has a point.
    bool HasCurrentPoint() const;

    std::vector<engine::Ref<LocationMapPoint>> _points;
    std::vector<std::shared_ptr<IRecipe>> recipes;
    int currentRecipeIndex = 0;
    engine::Ref<LocationMapSpline> _disabledSpline;
    engine::Ref<LocationMapSpline> _backSpline;
    engine::Ref<LocationMapSpline> _fillSpline;
};

}  // namespace kitchen
