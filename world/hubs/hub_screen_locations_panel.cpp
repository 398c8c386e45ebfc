#include "world/hubs/hub_screen_locations_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/util/math.h"

namespace kitchen {

const HubScreenLocationsPanel::LocationInfo* HubScreenLocationsPanel::FindInfo(kitchen::HubType type) const {
    for (const LocationInfo& info : locationInfos)
        if (info.hubType == type) return &info;
    return nullptr;
}

void HubScreenLocationsPanel::Initialize(const std::vector<engine::Ref<HubScene>>& hubScenes) {
    engine::GameObject* source = cellTemplate.Get();
    engine::Transform* parent = cellParent ? static_cast<engine::Transform*>(cellParent.Get()) : GetTransform();
    for (const auto& scene : hubScenes) {
        if (!scene || !source) continue;
        engine::GameObject* made = engine::Instantiate(source, parent);
        made->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
        made->GetTransform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        made->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
        auto* cell = made->GetComponent<HubScreenLocationCell>();
        if (!cell) continue;
        const LocationInfo* info = FindInfo(scene->HubType());
        cell->Initialize(scene.Get(), info ? info->locationSprite.Get() : nullptr);
        const kitchen::HubType type = scene->HubType();
        engine::Ref<HubScreenLocationsPanel> self(this);
        cell->OnClick().AddListener(
            [self, type] {
                if (self) self->_onHubSelect.Invoke(type);
            },
            this);
        _cells.emplace_back(cell);
    }
}

void HubScreenLocationsPanel::Show(bool immediately) {
    if (MTweens::MTweenAnimation* show = showAnimation.Get()) {
        if (immediately)
            show->SetEndState();
        else
            show->PlayForward();
    }
}

void HubScreenLocationsPanel::Hide(bool immediately) {
    if (MTweens::MTweenAnimation* show = showAnimation.Get()) {
        if (immediately)
            show->SetBeginState();
        else
            show->PlayBackward();
    }
}

void HubScreenLocationsPanel::SelectLocation(kitchen::HubType hubType, bool immediately) {
    if (hubType == _currentHubType) return;
    _currentHubType = hubType;
    if (const LocationInfo* info = FindInfo(hubType)) {
        for (const auto& image : currentLocationImages)
            if (image) image->SetColor(info->locationColor);
        if (engine::Text* label = currentLocationLabel.Get())
            label->SetText(engine::sdk::Plovix::getLocalizedString(info->locationNameKey));
    }
    for (const auto& cell : _cells)
        if (cell) cell->Deselect(immediately);
    for (const auto& cell : _cells) {
        if (!cell || cell->HubType() != hubType) continue;
        cell->Select(immediately);
        if (cell->CurrentState() != HubScreenLocationCell::State::Unlocked)
            for (const auto& image : currentLocationImages)
                if (image) image->SetColor(lockedLocationColor);
        break;
    }
}

void HubScreenLocationsPanel::SetFactor(float factor) {
    engine::RectTransform* parent = cellParent.Get();
    if (!parent) return;
    const float spacing = horizontalLayoutGroup ? horizontalLayoutGroup->spacing : 0.0f;
    const float k = static_cast<float>(_cells.size());
    const float f = std::clamp(factor, 0.0f, 1.0f);
    engine::Vector3 local = parent->GetLocalPosition();
    local.x = spacing * ((k - 1.0f) / 2.0f) * (1.0f - 2.0f * f);
    parent->SetLocalPosition(local);
}

int HubScreenLocationsPanel::GetCellIndex(float factor) const {
    return engine::math::RoundToInt(static_cast<float>(static_cast<int>(_cells.size()) - 1) * factor);
}

void HubScreenLocationsPanel::OnDestroy() {
    for (const auto& cell : _cells)
        if (cell) cell->OnClick().RemoveAllListeners();
    _onHubSelect.RemoveAllListeners();
}

}  // namespace kitchen
