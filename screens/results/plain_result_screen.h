#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/results/result_screen.h"

namespace kitchen {

// The level result until the result screens bring theirs: the customer's
// reaction, the dish's result and the coins, and a next button that brings
// the next customer once.
class PlainResultScreen : public ResultScreen {
public:
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> resultLabel;

    void OnNextClick();
    bool HasLeft() const { return _left; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    bool _left = false;
};

}  // namespace kitchen
