/*
 * Switches the cover and the premium looks of a compartment between their states, either at once
 * or by a tween, and leaves out each part that is not set up.
 */
#include "stations/ingredients/fridge/fridge_container.h"

#include "engine/particles/particle_system.h"

namespace kitchen {

void FridgeContainer::PlayCoverAnimation(bool isForward, bool immediately) {
    MTweens::MTweenAnimation* cover = coverAnimation.Get();
    if (!cover) return;
    if (isForward) {
        if (immediately)
            cover->SetEndState();
        else
            cover->PlayForward();
    } else {
        if (immediately)
            cover->SetBeginState();
        else
            cover->PlayBackward();
    }
}

// The Default look is the child PremiumRoot2, the other one is the animated premium root;
// switching either look hides the other.
void FridgeContainer::SwitchPremium(PremiumType premiumType, bool value, bool immediately) {
    engine::Transform* secondTransform = GetTransform()->Find("PremiumRoot2");
    engine::GameObject* second = secondTransform ? secondTransform->GetGameObject() : nullptr;
    engine::GameObject* root = premiumRoot.Get();
    if (premiumType == PremiumType::Default) {
        if (second) second->SetActive(value);
        if (root) root->SetActive(false);
        return;
    }
    if (second) second->SetActive(false);
    if (!root) return;
    auto* tween = root->GetComponentInChildren<MTweens::MTweenAnimation>(true);
    if (!tween) return;
    // The tween's begin state is the shown look and its end state the hidden one, so showing plays
    // it backward.
    if (immediately) {
        root->SetActive(value);
        if (value)
            tween->SetBeginState();
        else
            tween->SetEndState();
        return;
    }
    if (value) {
        tween->PlayBackward();
    } else {
        // The root stays active here, so the tween can play out.
        if (auto* particles = root->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Stop();
        tween->PlayForward();
    }
}

void FridgeContainer::DisablePremiumEffect() {
    if (engine::GameObject* effect = premiumEffect.Get()) effect->SetActive(false);
}

}  // namespace kitchen
