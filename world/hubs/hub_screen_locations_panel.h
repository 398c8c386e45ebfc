#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/hubs/hub_screen_location_cell.h"

namespace kitchen {

// The classic popup's strip of location cells, one per hub, sliding with
// the page scroll; it names and colours the hub on show.
class HubScreenLocationsPanel : public engine::Component {
public:
    struct LocationInfo {
        kitchen::HubType hubType = kitchen::HubType::None;
        engine::Ref<engine::Sprite> locationSprite;
        engine::Color locationColor = engine::Color::White;
        std::string locationNameKey;
    };

    engine::Event<kitchen::HubType>& OnHubSelect() { return _onHubSelect; }
    const std::vector<engine::Ref<HubScreenLocationCell>>& Cells() const { return _cells; }

    void Initialize(const std::vector<engine::Ref<HubScene>>& hubScenes);
    void Show(bool immediately);
    void Hide(bool immediately);
    void SelectLocation(kitchen::HubType hubType, bool immediately);
    // Slides the strip: +spacing × (k − 1) / 2 at 0, the mirror at 1.
    void SetFactor(float factor);
    // The cell nearest to the factor, halves to the even one.
    int GetCellIndex(float factor) const;

    // Authored.
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    engine::Ref<engine::RectTransform> cellParent;
    engine::Ref<engine::GameObject> cellTemplate;
    std::vector<engine::Ref<engine::Image>> currentLocationImages;
    engine::Ref<engine::Text> currentLocationLabel;
    engine::Color lockedLocationColor = engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
    std::vector<LocationInfo> locationInfos;

protected:
    void OnDestroy() override;

private:
    const LocationInfo* FindInfo(kitchen::HubType type) const;

    std::vector<engine::Ref<HubScreenLocationCell>> _cells;
    kitchen::HubType _currentHubType = kitchen::HubType::None;
    engine::Event<kitchen::HubType> _onHubSelect;
};

}  // namespace kitchen
