#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::sdk {

// One analytics event as the SDK sends it: a "type" member first, then the
// event's arguments by name, in call order.
struct AnalyticsEvent {
    nlohmann::ordered_json data;

    std::string Type() const;
    // The event as one line of compact JSON (as written to analytics.jsonl).
    std::string Line() const;
};

// One call the SDK received that is not an analytics event (ads, banner,
// prompts, consent, support page...), with its arguments as texts.
struct SdkCall {
    std::string name;
    std::vector<std::string> args;
};

// What the SDK stand-in received since the last reset; tests read it.
class SdkRecorder {
public:
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    const std::vector<SdkCall>& Calls() const { return calls_; }

    // Events of that type, or calls of that name.
    int EventCount(std::string_view type) const;
    int CallCount(std::string_view name) const;
    // The last event (or call) of the kind; none when there was none.
    const AnalyticsEvent* LastEvent(std::string_view type = {}) const;
    const SdkCall* LastCall(std::string_view name = {}) const;

    void AddEvent(AnalyticsEvent event) { events_.push_back(std::move(event)); }
    void AddCall(SdkCall call) { calls_.push_back(std::move(call)); }
    void Clear();

private:
    std::vector<AnalyticsEvent> events_;
    std::vector<SdkCall> calls_;
};

}  // namespace engine::sdk
