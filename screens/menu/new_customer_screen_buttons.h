#pragma once

#include <string>

#include "economy/items/item_type.h"
#include "engine/core/event.h"
#include "screens/menu/customer_screen_button.h"

namespace kitchen {

// The hub: from the day requiredDayNumber on, when the settings show it.
class NewHubButton : public CustomerScreenButton {
public:
    bool IsButtonAvailable() const override;
    std::string ButtonName() const override { return buttonName; }
    // 1 + the recipes of the days before requiredDayNumber; a day number
    // beyond the schedule's first days counts the days there are.
    int RequiredOrderNumber() const override;

    int requiredDayNumber = 2;
    std::string buttonName = "hub";

protected:
    void Button_OnClick() override;
    void RegisterBadge() override;
    void UnregisterBadge() override;

private:
    engine::ListenerId _badge;
};

// The shop on the tab of its item type, from the settings' order on.
class NewShopButton : public CustomerScreenButton {
public:
    bool IsButtonAvailable() const override;
    std::string ButtonName() const override { return "shop_" + EnumToString(itemType); }
    int RequiredOrderNumber() const override;

    ItemType itemType = ItemType::Knife;

protected:
    void Button_OnClick() override;
    void RegisterBadge() override;
    void UnregisterBadge() override;
};

// The tournament's scene, when authored available; it gives no hint.
class NewTournamentButton : public CustomerScreenButton {
public:
    bool IsButtonAvailable() const override { return isButtonAvailable; }
    std::string ButtonName() const override { return buttonName; }
    int RequiredOrderNumber() const override { return -1; }

    bool isButtonAvailable = true;
    std::string buttonName = "tournament";

protected:
    void Button_OnClick() override;
};

// The wardrobe, from the settings' order on.
class NewWardrobeButton : public CustomerScreenButton {
public:
    bool IsButtonAvailable() const override;
    std::string ButtonName() const override { return buttonName; }
    int RequiredOrderNumber() const override;

    std::string buttonName = "wardrobe";

protected:
    void Button_OnClick() override;
    void RegisterBadge() override;
    void UnregisterBadge() override;

private:
    engine::ListenerId _badge;
};

}  // namespace kitchen
