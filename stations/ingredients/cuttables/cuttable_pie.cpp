/*
 * Cuts a pie over two frames. The pie is split at once, while the ingredients lying on it are
 * split on the next frame, when each resulting part is parented to the pie half on its side of the
 * plane. The original pie lives through that frame marked as cut, then destroys itself.
 */
#include "stations/ingredients/cuttables/cuttable_pie.h"

#include "engine/reactive/rx.h"

namespace kitchen {

bool CuttablePie::TryCut(const engine::Vector3& planePosition, const engine::Vector3& planeNormal,
                         const engine::Quaternion& planeRotation, const engine::Plane& plane,
                         std::vector<Cuttable*>& outCuttables) {
    // The original must outlive this call: the toppings are still its children and would go with
    // it.
    CutOptions options;
    options.switchRendererOn = false;
    options.destroyAtOnce = false;
    if (!Cut(plane, options, outCuttables)) return false;
    MarkCut();

    // The toppings are the ones on the pie now; anything else the plane
    // crosses is not the pie's to cut.
    std::vector<engine::Ref<Cuttable>> toppings;
    for (Cuttable* topping : GetComponentsInChildren<Cuttable>(true)) {
        // The search can return the pie itself, which must not be cut again as its own topping.
        if (topping == this) continue;
        if (auto* collider = topping->CachedCollider()) collider->SetEnabled(true);
        toppings.emplace_back(topping);
    }
    // Held as references because a half or a topping may be destroyed before the next frame.
    std::vector<engine::Ref<Cuttable>> halves(outCuttables.begin(), outCuttables.end());
    engine::Rx::NextFrame()
        .Subscribe([this, toppings, halves, planePosition, planeNormal, planeRotation, plane] {
            auto handTo = [&](Cuttable* part) {
                if (auto* collider = part->CachedCollider()) collider->SetEnabled(false);
                // The first half is taken as the one above the plane. A centre exactly on the
                // plane gives distance 0 and goes to the second half, or to the first when there
                // is only one.
                const bool above = plane.GetDistanceToPoint(part->Center()) > 0.0f;
                Cuttable* half = (above ? halves[0] : halves[halves.size() > 1 ? 1 : 0]).Get();
                if (half) part->GetTransform()->SetParent(half->GetTransform());
            };
            for (const auto& ref : toppings) {
                Cuttable* topping = ref.Get();
                if (!topping || !topping->IsIntact()) continue;
                std::vector<Cuttable*> parts;
                if (topping->CutForced(planePosition, planeNormal, planeRotation, plane, parts))
                    for (Cuttable* part : parts) handTo(part);
                else
                    handTo(topping);
            }
            DestroyCut();
        })
        .AddTo(this);
    return true;
}

}  // namespace kitchen
