#pragma once
// A component that notes each lifecycle handler it runs, as "tag.Handler",
// in one list the engine tests read and clear.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace kitchen::testing {

inline std::vector<std::string>& HookCalls() {
    static std::vector<std::string> calls;
    return calls;
}

class HookRecorder : public engine::Component {
public:
    std::string tag = "r";

protected:
    void Awake() override { HookCalls().push_back(tag + ".Awake"); }
    void OnEnable() override { HookCalls().push_back(tag + ".OnEnable"); }
    void Start() override { HookCalls().push_back(tag + ".Start"); }
    void Update() override { HookCalls().push_back(tag + ".Update"); }
    void LateUpdate() override { HookCalls().push_back(tag + ".LateUpdate"); }
    void FixedUpdate() override { HookCalls().push_back(tag + ".FixedUpdate"); }
    void OnDisable() override { HookCalls().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { HookCalls().push_back(tag + ".OnDestroy"); }
};

}  // namespace kitchen::testing
