#pragma once

#include "core/application/kinds/time_scale_desc.h"

namespace kitchen {

// How the stations ask for an eased change of the global time scale; the
// application manager answers, linked at boot.
class ITimeScale {
public:
    virtual ~ITimeScale() = default;
    virtual void ChangeTimeScale(const TimeScaleDesc& desc) = 0;
};

class TimeScaleLink {
public:
    TimeScaleLink() = delete;
    // None unlinks.
    static void Set(ITimeScale* link) { Slot() = link; }
    static ITimeScale* Current() { return Slot(); }
    // Through the link; nothing before boot.
    static void Change(const TimeScaleDesc& desc) {
        if (ITimeScale* link = Slot()) link->ChangeTimeScale(desc);
    }

private:
    static ITimeScale*& Slot() {
        static ITimeScale* link = nullptr;
        return link;
    }
};

}  // namespace kitchen
