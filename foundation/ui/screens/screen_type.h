#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen::CustomUI {

// The full-screen screens, one shown at a time.
enum class ScreenType : int32_t {
    None = 0,
    GameScreen = 1,
    Shop = 2,
    SecondChance = 3,
    DefaultResultScreen = 4,
    DefaultResultScreenFail = 5,
    PrizeMachine = 10,
    ShopBox = 11,
    LoseScreen = 12,
    CustomerScreen = 13,
    ContentUnlockScreen = 14,
    DayResult = 15,
    Hub = 16,
    RewardCustomer = 17,
    RewardIngredientsScreen = 18,
    GetIngredientScreen = 19,
    DayResultEvent = 20,
    BossCustomer = 21,
    BossCustomerResult = 22,
    NewLocation = 23,
    ShowdownStart = 24,
};

// The full-screen covers played around scene changes.
enum class TransitionType : int32_t {
    None = 0,
    Fade = 1,
    Boss = 2,
};

}  // namespace kitchen::CustomUI

namespace kitchen {

template <>
struct EnumNames<CustomUI::ScreenType> {
    using E = CustomUI::ScreenType;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::GameScreen, "GameScreen"},
        {E::Shop, "Shop"},
        {E::SecondChance, "SecondChance"},
        {E::DefaultResultScreen, "DefaultResultScreen"},
        {E::DefaultResultScreenFail, "DefaultResultScreenFail"},
        {E::PrizeMachine, "PrizeMachine"},
        {E::ShopBox, "ShopBox"},
        {E::LoseScreen, "LoseScreen"},
        {E::CustomerScreen, "CustomerScreen"},
        {E::ContentUnlockScreen, "ContentUnlockScreen"},
        {E::DayResult, "DayResult"},
        {E::Hub, "Hub"},
        {E::RewardCustomer, "RewardCustomer"},
        {E::RewardIngredientsScreen, "RewardIngredientsScreen"},
        {E::GetIngredientScreen, "GetIngredientScreen"},
        {E::DayResultEvent, "DayResultEvent"},
        {E::BossCustomer, "BossCustomer"},
        {E::BossCustomerResult, "BossCustomerResult"},
        {E::NewLocation, "NewLocation"},
        {E::ShowdownStart, "ShowdownStart"},
    };
};

template <>
struct EnumNames<CustomUI::TransitionType> {
    using E = CustomUI::TransitionType;
    static constexpr EnumMember<E> members[] = {{E::None, "None"}, {E::Fade, "Fade"}, {E::Boss, "Boss"}};
};

}  // namespace kitchen
