#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui/screens/screen.h"

namespace kitchen {

// The boss order screen until the showdown screens are built: it names the
// boss day and offers a start button that, once, cooks the boss's first
// recipe. There is no versus banner and no recipe choice.
class PlainShowdownStartScreen : public CustomUI::Screen {
public:
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Text> bossLabel;

    // Selects the first of the boss's recipes and asks the director to
    // start cooking; later clicks do nothing.
    void OnStartClick();
    bool HasStarted() const { return _started; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    bool _started = false;
};

}  // namespace kitchen
