#pragma once

#include <string>
#include <vector>

#include "economy/popups/item_tab_button.h"
#include "engine/core/event.h"
#include "engine/ui/text.h"

namespace kitchen {

// The button of one shop tab, with its label, badge and active look.
class ShopScreenTabButton : public ItemTabButton {
public:
    struct ButtonInfo {
        kitchen::ItemType itemType = kitchen::ItemType::Knife;
        // Localisation key of the label.
        std::string labelText;
    };

    // Raised with the button's type on every tap.
    static inline engine::Action<kitchen::ItemType> OnClick;

    ShopScreenTabButton() : ItemTabButton(kitchen::ItemType::Knife, Catalogue::Shop) {}

    engine::Ref<engine::Text> label;
    std::vector<ButtonInfo> buttonInfos;

protected:
    void RaiseClick(kitchen::ItemType type) override { OnClick.Invoke(type); }
    void ShowLabel(kitchen::ItemType type) override;
};

}  // namespace kitchen
