#pragma once

namespace kitchen::content {

// The two hub popups: the new one with its upgrade buttons laid out by
// content key, and the classic one with its page scroll, location strip,
// locked panel and the button that floats over each content.
void RegisterHubScreenTemplates();

}  // namespace kitchen::content
