#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"

namespace kitchen::tween_math {

// Reads each live renderer's property block into block, lets write change it
// and writes it back, so the renderer's other values stay and its materials
// stay shared.
template <class Write>
void WriteRendererBlocks(const std::vector<engine::Ref<engine::Renderer>>& renderers,
                         engine::MaterialPropertyBlock& block, Write write) {
    for (const auto& ref : renderers) {
        engine::Renderer* r = ref.Get();
        if (!r) continue;
        r->GetPropertyBlock(block);
        write(block);
        r->SetPropertyBlock(block);
    }
}

}  // namespace kitchen::tween_math
