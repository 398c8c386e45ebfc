/*
 * Keeps a single table of 32 layer names and turns names into layer indices and bit masks. Lookups
 * and edits alike reach the table through Names(), so a rename counts from the next lookup on.
 * Masks already computed are plain integers and keep their old bits.
 */
#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/util/log.h"

namespace engine {

namespace {
constexpr int kLayerCount = 32;

// The game's layer set-up: 0 is where every object starts.
constexpr std::array<std::string_view, 29> kDefaultNames = {
    "Default",
    "Game",
    "UI",
    "Trigger",
    "Static",
    "Dynamic",
    "Ball",
    "Ignore Raycast",
    "Vehicle",
    "Ground",
    "Obstacle",
    "CuttableForward",
    "CuttableBackward",
    "FryingPlaneObjects",
    "FryingPlane",
    "Plate",
    "PlateObjects",
    "Deadly",
    "Gates",
    "HoleGround",
    "AvoidGroundObstacle",
    "VehicleColliderEnvironments",
    "Wall",
    "Container",
    "ColliderButton",
    "CakePan",
    "FoodDecoration",
    "Preview",
    // What only an interface picture's own camera sees (a prize shown in 3D).
    "BestPrize",
};

// Built on first use, so code running during static initialisation elsewhere can already look up
// names. The 29 defaults fill slots 0 to 28; 29 to 31 stay empty.
std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        for (size_t i = 0; i < kDefaultNames.size(); ++i) n[i] = std::string(kDefaultNames[i]);
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // Scans upwards, so the lowest layer wins when two share a name.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::MaskOf(std::string_view name) {
    const int layer = NameToLayer(name);
    // "Ground" is layer 9 by default and gives 512. The shift is unsigned because layer 31 uses
    // the sign bit.
    return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Layer index " + std::to_string(layer) + " is out of range 0..31; name \"" + name +
                   "\" not set");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = i < kDefaultNames.size() ? std::string(kDefaultNames[i]) : std::string();
}

}  // namespace engine
