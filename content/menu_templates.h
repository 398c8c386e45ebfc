#pragma once

namespace kitchen::content {

// The order screen with both button layouts (the older column of shop,
// wardrobe and hub buttons, and the newer row made from one template per
// button kind), the day bar, the event button and the start buttons; the
// settings, day-event and message popups.
void RegisterMenuTemplates();

}  // namespace kitchen::content
