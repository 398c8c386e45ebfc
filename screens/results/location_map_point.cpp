/*
 * Shows one level of the map in the look of its kind and moves that look between states.
 * Initialize chooses the kind, and PlayStateAnimation then finds the state's animation within that
 * kind's entry. When a state is reached, the animations of the other states are reset, so that two
 * states do not show together.
 */
#include "screens/results/location_map_point.h"

#include <utility>

namespace kitchen {

// All roots go off before one goes on, so a point can be given another kind later. A kind without
// an entry leaves the point with no look.
void LocationMapPoint::Initialize(PointType type, engine::Sprite* sprite) {
    _currentType = type;
    for (const PointTypeInfo& info : pointTypeInfos)
        if (engine::GameObject* root = info.root.Get()) root->SetActive(false);
    const PointTypeInfo* look = CurrentPointTypeInfo();
    if (!look) return;
    if (engine::GameObject* root = look->root.Get()) root->SetActive(true);
    if (engine::Image* image = look->image.Get()) image->SetSprite(sprite);
}

// The result points into pointTypeInfos and is valid only while that list is unchanged; null means
// the kind has no entry.
const LocationMapPoint::PointTypeInfo* LocationMapPoint::CurrentPointTypeInfo() const {
    for (const PointTypeInfo& info : pointTypeInfos)
        if (info.pointType == _currentType) return &info;
    return nullptr;
}

// A reset type of None leaves that animation as it is.
void LocationMapPoint::ResetOthers(const PointTypeInfo& look, PointState state) const {
    for (const PointStateInfo& other : look.pointStateInfos) {
        MTweens::MTweenAnimation* animation = other.showAnimation.Get();
        if (other.pointState == state || !animation) continue;
        if (other.resetType == PointStateResetType::Stop) animation->Stop();
        if (other.resetType == PointStateResetType::SetBeginState) animation->SetBeginState();
    }
}

void LocationMapPoint::PlayStateAnimation(PointState state, bool immediately, std::function<void()> callback) {
    const PointTypeInfo* look = CurrentPointTypeInfo();
    const PointStateInfo* entry = nullptr;
    if (look)
        for (const PointStateInfo& info : look->pointStateInfos)
            if (info.pointState == state) {
                entry = &info;
                break;
            }
    MTweens::MTweenAnimation* animation = entry ? entry->showAnimation.Get() : nullptr;
    // The callback still runs here, so a caller's chain goes on without an animation; the other
    // states are not reset.
    if (!animation) {
        if (callback) callback();
        return;
    }
    if (immediately) {
        animation->SetEndState();
        ResetOthers(*look, state);
        if (callback) callback();
        return;
    }
    engine::Ref<LocationMapPoint> self(this);
    // The listener is added before playing starts, so the end cannot be missed.
    animation->onSetEndState.AddListener(
        [self, animation, state, callback = std::move(callback)] {
            animation->onSetEndState.RemoveAllListeners();
            LocationMapPoint* point = self.Get();
            // With the point gone, the callback is dropped too.
            if (!point) return;
            if (const PointTypeInfo* current = point->CurrentPointTypeInfo()) point->ResetOthers(*current, state);
            if (callback) callback();
        },
        animation);
    animation->PlayForwardFromStart();
}

void LocationMapPoint::SetBackColor(const engine::Color& color) {
    for (const auto& image : backImages)
        if (engine::Image* i = image.Get()) i->SetColor(color);
}

void LocationMapPoint::SetFrontColor(const engine::Color& color) {
    for (const auto& image : frontImages)
        if (engine::Image* i = image.Get()) i->SetColor(color);
}

}  // namespace kitchen
