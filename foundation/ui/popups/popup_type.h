#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The windows that open over the current screen; several may be open.
enum class PopupType : int32_t {
    None = 0,
    Shop = 1,
    Settings = 2,
    SurpriseBox = 3,
    Hub = 4,
    HubNew = 5,
    Event = 6,
    Message = 9,
    Wardrobe = 10,
};

template <>
struct EnumNames<PopupType> {
    using E = PopupType;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},         {E::Shop, "Shop"},
        {E::Settings, "Settings"}, {E::SurpriseBox, "SurpriseBox"},
        {E::Hub, "Hub"},           {E::HubNew, "HubNew"},
        {E::Event, "Event"},       {E::Message, "Message"},
        {E::Wardrobe, "Wardrobe"},
    };
};

}  // namespace kitchen
