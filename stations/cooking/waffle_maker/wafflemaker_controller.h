#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "foundation/feedback/feedback.h"
#include "stations/cooking/waffle_maker/wafflemaker.h"

namespace kitchen {

// Closes the waffle maker's lid for the bake and says when it is shut.
class WafflemakerController : public engine::Component {
public:
    engine::Event<> onClosed;
    Feedback wafflemakerCloseFeedback;

    engine::Event<>& OnClosed() { return onClosed; }
    kitchen::Wafflemaker* Wafflemaker() const { return _cachedWafflemaker.Get(); }
    // Plays the close; once shut: the feedback, then onClosed, raised once.
    void StartInteract();

protected:
    void Awake() override;

private:
    engine::Ref<kitchen::Wafflemaker> _cachedWafflemaker;
};

}  // namespace kitchen
