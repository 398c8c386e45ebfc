/*
 * Answers questions about the recorded events and calls by walking the stored lists, forwards to
 * count and backwards to find the last match.
 */
#include "engine/sdk/sdk_recorder.h"

namespace engine::sdk {

std::string AnalyticsEvent::Type() const {
    auto it = data.find("type");
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string AnalyticsEvent::Line() const {
    // An indent of -1 keeps the event on one line, and invalid UTF-8 is replaced instead of making
    // dump throw.
    return data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int SdkRecorder::EventCount(std::string_view type) const {
    int n = 0;
    for (const auto& e : events_)
        if (e.Type() == type) ++n;
    return n;
}

int SdkRecorder::CallCount(std::string_view name) const {
    int n = 0;
    for (const auto& c : calls_)
        if (c.name == name) ++n;
    return n;
}

const AnalyticsEvent* SdkRecorder::LastEvent(std::string_view type) const {
    // An empty type matches any event, so the last one recorded is returned.
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (type.empty() || it->Type() == type) return &*it;
    return nullptr;
}

const SdkCall* SdkRecorder::LastCall(std::string_view name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (name.empty() || it->name == name) return &*it;
    return nullptr;
}

void SdkRecorder::Clear() {
    events_.clear();
    calls_.clear();
}

}  // namespace engine::sdk
