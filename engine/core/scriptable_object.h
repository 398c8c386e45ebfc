#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/object.h"

namespace engine {

// Base of settings assets: authored data read from JSON by type name.
class ScriptableObject : public Object {
public:
    ScriptableObject() = default;
    ScriptableObject(const ScriptableObject&) = default;
    ~ScriptableObject() override;
    // Reads the authored fields; missing members keep their defaults. May
    // throw on malformed data: the loader catches, logs and keeps defaults.
    virtual void FromJson(const nlohmann::json& /*data*/) {}
};

}  // namespace engine
