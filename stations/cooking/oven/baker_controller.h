#pragma once

#include "core/player/i_interactable.h"
#include "engine/core/component.h"
#include "stations/cooking/grill/grill.h"
#include "stations/cooking/oven/baker.h"
#include "stations/cooking/oven/baker_controller_strategy.h"

namespace kitchen {

// The oven's pointer receiver: it joins the timing logic to the oven's heat
// zone, which every press switches off.
class BakerController : public engine::Component, public IInteractable {
public:
    engine::Ref<kitchen::Grill> grill;

    kitchen::Baker* Baker() const { return _cachedBaker.Get(); }
    kitchen::Grill* Grill() const { return grill.Get(); }
    BakerControllerStrategy* Strategy() const { return _cachedBakerControllerStrategy.Get(); }

    void StartInteract();
    void StopInteract();

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

protected:
    void Awake() override;

private:
    engine::Ref<kitchen::Baker> _cachedBaker;
    engine::Ref<BakerControllerStrategy> _cachedBakerControllerStrategy;
};

}  // namespace kitchen
