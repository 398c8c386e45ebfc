#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// One level on the days map: its look tells what the level brings (a boss,
// an event, new equipment, nothing), its state whether it was passed.
class LocationMapPoint : public engine::Component {
public:
    enum class PointType { None = 0, Empty = 1, Mechanics = 2, Event = 3, Boss = 4 };
    enum class PointState { None = 0, ReadyToPass = 1, Passed = 2 };
    enum class PointStateResetType { None = 0, SetBeginState = 1, Stop = 2 };

    struct PointStateInfo {
        PointState pointState = PointState::None;
        PointStateResetType resetType = PointStateResetType::SetBeginState;
        engine::Ref<MTweens::MTweenAnimation> showAnimation;
    };
    struct PointTypeInfo {
        PointType pointType = PointType::None;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> image;
        std::vector<PointStateInfo> pointStateInfos;
    };

    // Only the kind's look is on; its picture shows the sprite.
    void Initialize(PointType type, engine::Sprite* sprite);
    // Plays (or jumps to) the state's animation, resets the other states'
    // and calls back; at once without a look or an entry for the state.
    void PlayStateAnimation(PointState state, bool immediately, std::function<void()> callback);
    void SetBackColor(const engine::Color& color);
    void SetFrontColor(const engine::Color& color);

    PointType CurrentPointType() const { return _currentType; }
    const PointTypeInfo* CurrentPointTypeInfo() const;

    // Authored.
    std::vector<engine::Ref<engine::Image>> backImages;
    std::vector<engine::Ref<engine::Image>> frontImages;
    std::vector<PointTypeInfo> pointTypeInfos;

private:
    void ResetOthers(const PointTypeInfo& look, PointState state) const;

    PointType _currentType = PointType::None;
};

}  // namespace kitchen
