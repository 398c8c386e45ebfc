#pragma once

namespace kitchen::content {

// The day result screens of an ordinary and of an event day: the
// announcer, the row of reactions, the earnings with their currency icon,
// the claim button (the ad's multiplied sum, or the event's reward) and No.
void RegisterDayResultTemplates();

}  // namespace kitchen::content
