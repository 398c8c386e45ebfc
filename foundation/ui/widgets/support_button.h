#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace kitchen {

// A button that opens the support page.
class SupportButton : public engine::Component {
public:
    engine::Ref<engine::Button> _button;

protected:
    void Awake() override;
};

}  // namespace kitchen
