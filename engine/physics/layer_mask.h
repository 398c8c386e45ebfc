#pragma once

#include <string>
#include <string_view>

namespace engine {

// The 32 physics and render layers of scene objects (GameObject::GetLayer)
// and masks of them: bit i stands for layer i.
//
// Layer names come from a table that starts with the game's default layer
// set-up (0 "Default", then the named layers from 1 up) and can be changed
// with SetLayerName, e.g. by the game at start-up. The table is project
// configuration: it survives Engine::Reset.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The layer index of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when it has none or is out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    template <class... Names>
    static int GetMask(const Names&... names) {
        int mask = 0;
        ((mask |= MaskOf(std::string_view(names))), ...);
        return mask;
    }
    // Names (or, with an empty name, unnames) a layer; 0..31 only.
    static void SetLayerName(int layer, std::string name);
    // Puts back the default names.
    static void ResetLayerNames();

private:
    static int MaskOf(std::string_view name);
};

}  // namespace engine
