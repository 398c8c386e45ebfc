#pragma once

#include "engine/core/object.h"
#include "engine/paint/channel_counter.h"
#include "engine/paint/paint_texture.h"
#include "engine/paint/paintable.h"
#include "engine/render/material.h"

namespace kitchen {

class Cuttable;

// Makes an ingredient piece paintable and measurable: the piece draws with
// the paint material, takes paint into a fresh 256 x 256 texture under
// "_SplatMap" (cleared to transparent black, no mip maps, point filtered)
// and carries a counter of the painted texels over its type's default mesh
// (or its own mesh when the type has no entry). Owned by the station that
// paints the piece; the components live on the piece's object.
class IngredientPaintWrapper {
public:
    static constexpr int kTextureSize = 256;

    IngredientPaintWrapper(Cuttable* ingredient, engine::Material* paintMaterial);

    engine::ChannelCounter* ChannelCounter() const { return _channelCounter.Get(); }
    engine::PaintTexture* PaintableTexture() const { return _paintableTexture.Get(); }
    engine::Paintable* Paintable() const { return _paintable.Get(); }

    // The whole texture opaque white at once.
    void Fill();
    // Ends the measuring: the counter is destroyed and the texture takes no more paint.
    void Disable();

    // Destroys the component when there is one and forgets it.
    template <class T>
    static void Destroy(engine::Ref<T>& component) {
        if (T* c = component.Get()) engine::DestroyImmediate(c);
        component = nullptr;
    }

private:
    engine::Ref<engine::Paintable> _paintable;
    engine::Ref<engine::PaintTexture> _paintableTexture;
    engine::Ref<engine::ChannelCounter> _channelCounter;
};

}  // namespace kitchen
