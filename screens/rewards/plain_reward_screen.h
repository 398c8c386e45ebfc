#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "foundation/ui/screens/screen.h"

namespace kitchen {

// The prize and ingredient customers' screen until the reward screens bring
// theirs: a continue button that, once, makes the customer at the counter
// glad and asks the restaurant for the order. No reward is handed out.
class PlainRewardScreen : public CustomUI::Screen {
public:
    engine::Ref<engine::Button> continueButton;

    void OnContinueClick();
    bool HasLeft() const { return _left; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    bool _left = false;
};

}  // namespace kitchen
