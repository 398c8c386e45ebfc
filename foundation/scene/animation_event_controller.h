#pragma once

#include <string>

#include "engine/animation/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/util/json.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// Relays the string argument of every animation event played on its object
// to whoever listens.
class AnimationEventController : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The pan's toss, as its animation events carry it in JSON.
    struct TossEventBody {
        std::string eventName;
        MinMaxFloat pushForce;
        MinMaxFloat pushTilt;

        ENGINE_JSON_RECORD(TossEventBody, eventName, pushForce, pushTilt)
    };

    // The handler name animation events use to reach this controller.
    static constexpr const char* kHandlerName = "OnAnimationEvent";

    engine::Event<std::string> stringEvent;
    engine::Event<std::string>& StringEvent() { return stringEvent; }

    bool OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.functionName != kHandlerName) return false;
        stringEvent.Invoke(event.stringParameter);
        return true;
    }
};

}  // namespace kitchen
