#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/reactive/reactive_property.h"

namespace kitchen {

class Cuttable;

// The skewer of a Skewer stage, onto which the fridge stage threads the
// ingredients. Declared for the fridge stage; built with the skewer.
class Skewer : public engine::Component {
public:
    // How full the skewer is, 0..1, recomputed on every add and remove.
    virtual engine::ReactiveProperty<float>& FillProgress() = 0;
    // The tip, at which an incoming ingredient aims.
    virtual engine::Transform* TipTransform() const = 0;
    // Threads the ingredient onto its slot, then calls back; with no
    // ingredient, or one already on the skewer, only calls back.
    virtual void AddIngredient(Cuttable* ingredient, std::function<void()> callback) = 0;
    // Takes the ingredient off when it is on the skewer.
    virtual void RemoveIngredient(Cuttable* ingredient) = 0;
};

}  // namespace kitchen
