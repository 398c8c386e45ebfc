#pragma once

#include <nlohmann/json.hpp>

namespace kitchen::OstrelPoolManager {

// How a pool fills, trims and reports. The setters keep the fields valid:
// minItems >= 0, threshold >= minItems, speed >= 0.
class PoolSettings {
public:
    // Fill and trim the pool when it is set up.
    bool prewarm = false;
    // Pop on an empty pool creates an object; otherwise it gives none.
    bool autoCreate = true;
    // Objects are deactivated when created or pushed and activated when popped.
    bool autoEnableDisable = true;
    // Idle objects the pool grows back to.
    int minItems = 0;
    // Idle objects above which the pool shrinks.
    int threshold = 0;
    // Seconds of pool time per trimming step; 0 switches trimming off.
    float speed = 1.0f;
    // Logs every operation.
    bool _debug = false;

    PoolSettings() = default;
    // Takes every field through the setters, so a copied threshold below the
    // copied minimum is raised to it.
    PoolSettings(const PoolSettings& other);
    PoolSettings& operator=(const PoolSettings& other);

    bool Prewarm() const { return prewarm; }
    void SetPrewarm(bool value) { prewarm = value; }
    bool AutoCreate() const { return autoCreate; }
    void SetAutoCreate(bool value) { autoCreate = value; }
    bool AutoEnableDisable() const { return autoEnableDisable; }
    void SetAutoEnableDisable(bool value) { autoEnableDisable = value; }
    int MinItems() const { return minItems; }
    void SetMinItems(int value);
    int Threshold() const { return threshold; }
    void SetThreshold(int value);
    float Speed() const { return speed; }
    void SetSpeed(float value);
    bool Debug() const { return _debug; }
    void SetDebug(bool value) { _debug = value; }

    // The three rules applied to the fields as they stand.
    void Validate();
};

// Field names as above; missing members keep their defaults and the read
// value is validated.
void to_json(nlohmann::json& j, const PoolSettings& s);
void from_json(const nlohmann::json& j, PoolSettings& s);

}  // namespace kitchen::OstrelPoolManager
