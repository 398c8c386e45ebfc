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
    // Authored: a body to turn into the text an animation event carries.
    TossEventBody debugTossEventBody;
    std::string debugTossEventBodyString;

    engine::Event<std::string>& StringEvent() { return stringEvent; }
    engine::Event<std::string>& AnimationEvent() { return stringEvent; }

    bool OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.functionName != kHandlerName) return false;
        FireEvent(event.stringParameter);
        return true;
    }
    void FireEvent(const std::string& eventName) { stringEvent.Invoke(eventName); }
    // Writes the debug body as the text to paste into an event's argument.
    void CreateTossEventBody() { debugTossEventBodyString = engine::json::ToJson(debugTossEventBody); }

protected:
    void OnDestroy() override { stringEvent.RemoveAllListeners(); }
};

}  // namespace kitchen
