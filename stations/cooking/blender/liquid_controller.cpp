/*
 * Keeps the jug's liquid: its fill, the colour and transparency mixed from the pieces that fall
 * in, and the pose of its surface as the jug tips. Between Activate and Deactivate, trigger
 * entries add to the mix and set a target look, toward which Update eases the renderers. Update
 * also places the surface, active or not, and raises the unload events when the liquid reaches the
 * lip and when the tilt is far enough. Colours reach the renderers through property blocks.
 */
#include "stations/cooking/blender/liquid_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/shader.h"

namespace kitchen {

namespace {

const engine::Vector3 kWorldUp(0.0f, 1.0f, 0.0f);

// Unit length, or zero when the vector is too short to have a direction.
engine::Vector3 NormalOrZero(const engine::Vector3& v) {
    const float length = glm::length(v);
    // Crossing a vertical vector with world up gives zero length, and dividing by it would spread
    // NaN through the surface pose.
    return length > 1e-5f ? v / length : engine::Vector3(0.0f);
}

}  // namespace

int LiquidController::TintColorID() {
    // The name is resolved on the first call and the id kept for later ones.
    static const int id = engine::Shader::PropertyToID("_TintColor");
    return id;
}

int LiquidController::TransparencyID() {
    static const int id = engine::Shader::PropertyToID("_Transparency");
    return id;
}

void LiquidController::Awake() {
    state_.cachedRenderers.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(false))
        state_.cachedRenderers.emplace_back(renderer);
    state_.currentMaterialPropertyBlock = engine::MaterialPropertyBlock();
    state_.materialPropertyBlock = engine::MaterialPropertyBlock();
    // Current and target start equal, so nothing eases until the first piece changes the target.
    state_.currentColor = state_.newColor = defaultColor;
    state_.currentTransparency = state_.newTransparency = defaultTransparency;
    if (TriggerHandler* trigger = liquidTriggerHandler.Get()) trigger->GetGameObject()->SetActive(false);
}

void LiquidController::OnDestroy() {
    if (TriggerHandler* trigger = liquidTriggerHandler.Get()) {
        trigger->TriggerEnterEvent().RemoveAllListeners();
        trigger->TriggerExitEvent().RemoveAllListeners();
    }
    onTriggerEnter.RemoveAllListeners();
    // These events are reached through the class and do not belong to this object, while the
    // destroy handler captures this; left registered, it could be called on a dead controller.
    Cuttable::OnCreateEvent().Remove(state_.created);
    Cuttable::OnDestroyEvent().Remove(state_.destroyed);
}

void LiquidController::Activate() {
    // A second call would register the handlers twice.
    if (state_.isActive) return;
    state_.isActive = true;
    state_.created = Cuttable::OnCreateEvent().Add([](Cuttable*) {}, this);
    state_.destroyed = Cuttable::OnDestroyEvent().Add(
        [this](Cuttable* gone) {
            // Empty handles are swept out along with the destroyed piece.
            std::erase_if(state_.cuttables,
                          [gone](const engine::Ref<Cuttable>& c) { return !c || c.Get() == gone; });
        },
        this);
    if (TriggerHandler* trigger = liquidTriggerHandler.Get()) {
        trigger->GetGameObject()->SetActive(true);
        trigger->TriggerEnterEvent().AddListener([this](TriggerHandler*, engine::Collider* c) { OnEnter(c); },
                                                 this);
        trigger->TriggerExitEvent().AddListener([this](TriggerHandler*, engine::Collider* c) { OnExit(c); },
                                                this);
    }
}

void LiquidController::Deactivate() {
    if (!state_.isActive) return;
    // Only the tracking stops: the summed volume, the colour entries and the target look are kept,
    // so a later Activate goes on with the same mix.
    state_.isActive = false;
    Cuttable::OnCreateEvent().Remove(state_.created);
    Cuttable::OnDestroyEvent().Remove(state_.destroyed);
    if (TriggerHandler* trigger = liquidTriggerHandler.Get()) {
        trigger->TriggerEnterEvent().RemoveAllListeners();
        trigger->TriggerExitEvent().RemoveAllListeners();
        trigger->GetGameObject()->SetActive(false);
    }
}

void LiquidController::SetFillAmount(float newFillAmount) {
    // With a range of 0 to 2, a request for 2.5 is stored and shown as 2.
    state_.currentFillAmount = maxFillAmount.Clamp(newFillAmount);
    for (const engine::Ref<Wobble>& wobble : wobbles)
        if (Wobble* w = wobble.Get()) w->SetFillAmount(state_.currentFillAmount);
}

// Writes the colour straight to the renderers and leaves the eased colour alone. While the liquid
// is active, the next Smooth therefore replaces it.
void LiquidController::SetColor(const engine::Color& color) {
    state_.color = color;
    for (const engine::Ref<engine::Renderer>& ref : state_.cachedRenderers) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer) continue;
        // The block is read before it is changed so that the renderer's other properties, such as
        // the transparency, survive the write back.
        renderer->GetPropertyBlock(state_.materialPropertyBlock);
        state_.materialPropertyBlock.SetColor(TintColorID(), color);
        renderer->SetPropertyBlock(state_.materialPropertyBlock);
    }
}

// Like SetColor, this lasts only until the next Smooth while the liquid is active.
void LiquidController::SetTransparency(float transparency) {
    state_.transparency = transparency;
    for (const engine::Ref<engine::Renderer>& ref : state_.cachedRenderers) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer) continue;
        renderer->GetPropertyBlock(state_.materialPropertyBlock);
        state_.materialPropertyBlock.SetFloat(TransparencyID(), transparency);
        renderer->SetPropertyBlock(state_.materialPropertyBlock);
    }
}

void LiquidController::SetParticleColor(engine::ParticleSystem* particles, const engine::Color& color,
                                        float transparency) {
    if (!particles) return;
    // Effects may be built from nested systems, so the whole hierarchy is tinted; a system without
    // a renderer is skipped.
    for (auto* system : particles->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>();
        if (!renderer) continue;
        renderer->GetPropertyBlock(state_.currentMaterialPropertyBlock);
        // Alpha is fixed at 1 because the transparency travels in its own shader property.
        state_.currentMaterialPropertyBlock.SetColor(TintColorID(),
                                                     engine::Color(color.r, color.g, color.b, 1.0f));
        state_.currentMaterialPropertyBlock.SetFloat(TransparencyID(), transparency);
        renderer->SetPropertyBlock(state_.currentMaterialPropertyBlock);
    }
}

void LiquidController::PlayLoadingEffect() {
    if (engine::ParticleSystem* effect = loadingLiquidEffect.Get()) effect->Play();
}

void LiquidController::StopLoadingEffect() {
    if (engine::ParticleSystem* effect = loadingLiquidEffect.Get()) effect->Stop();
}

// Mean colour weighted by volume times weight. Red with volume 2 and weight 1, and blue with
// volume 1 and weight 2, count 2 each; the sum (2, 0, 2) over 4 gives (0.5, 0, 0.5).
engine::Color LiquidController::CalculateResultColor() const {
    // An all-weightless mix has no mean: the last one stays.
    if (state_.ingredientsVolume <= 0.0f) return state_.newColor;
    engine::Vector4 sum(0.0f);
    for (const LiquidColorInfo& info : state_.liquidColorInfos)
        sum += engine::Vector4(info.color.r, info.color.g, info.color.b, info.color.a) *
               (info.volume * info.weight);
    sum /= state_.ingredientsVolume;
    return engine::Color(sum.x, sum.y, sum.z, sum.w);
}

// The same weighted mean: 0.2 counting 3 and 0.6 counting 1 give 1.2 / 4 = 0.3.
float LiquidController::CalculateResultTransparency() const {
    if (state_.ingredientsVolume <= 0.0f) return state_.newTransparency;
    float sum = 0.0f;
    for (const LiquidColorInfo& info : state_.liquidColorInfos)
        sum += info.transparency * info.volume * info.weight;
    return sum / state_.ingredientsVolume;
}

// Accepts only a collider with a non-kinematic rigidbody and a Cuttable on the collider's own
// object; anything else yields null and is ignored.
Cuttable* LiquidController::EnteringCuttable(engine::Collider* other) {
    if (!other) return nullptr;
    engine::Rigidbody* body = other->GetAttachedRigidbody();
    if (!body || body->IsKinematic()) return nullptr;
    return other->GetComponent<Cuttable>();
}

bool LiquidController::Holds(const Cuttable* cuttable) const {
    return std::any_of(state_.cuttables.begin(), state_.cuttables.end(),
                       [cuttable](const engine::Ref<Cuttable>& c) { return c.Get() == cuttable; });
}

void LiquidController::OnEnter(engine::Collider* other) {
    if (!state_.isActive) return;
    Cuttable* cuttable = EnteringCuttable(other);
    // A piece already tracked is not counted again when the trigger reports it once more.
    if (!cuttable || Holds(cuttable)) return;
    // Tracked before the listeners run, so an entry reported again during the event is already
    // recognised.
    state_.cuttables.emplace_back(cuttable);
    engine::Ref<Cuttable> alive(cuttable);
    onTriggerEnter.Invoke(cuttable);
    // A listener may destroy the piece; it then adds nothing to the mix, and its volume must not
    // be read.
    if (!alive) return;
    const float volume = cuttable->Volume();
    const float weight = cuttable->LiquidWeight();
    // This total is the divisor of both means, so it has to grow together with the list of
    // entries.
    state_.ingredientsVolume += volume * weight;
    state_.liquidColorInfos.push_back(
        {volume, cuttable->LiquidColor(), cuttable->LiquidTransparency(), weight});
    state_.newColor = CalculateResultColor();
    if (engine::ParticleSystem* flow = liquidFlowEffect.Get())
        SetParticleColor(flow, state_.newColor, state_.newTransparency);
    state_.newTransparency = CalculateResultTransparency();
}

void LiquidController::OnExit(engine::Collider* other) {
    Cuttable* cuttable = EnteringCuttable(other);
    if (!cuttable) return;
    // Leaving ends the tracking only; the colour and volume the piece gave stay in the mix.
    std::erase_if(state_.cuttables,
                  [cuttable](const engine::Ref<Cuttable>& c) { return c.Get() == cuttable; });
}

void LiquidController::Update() {
    if (state_.isActive) Smooth(engine::Time::DeltaTime());
    // Runs while inactive too, because the stage deactivates the liquid before the jug is tipped
    // to pour.
    if (rotateTransform) PlaceSurface();
}

void LiquidController::Smooth(float deltaTime) {
    // The share of the remaining gap closed per step: damping 5 at a frame of 0.02 s closes 0.1 of
    // it. The clamp stops a long frame from overshooting the target.
    const float colorStep = std::clamp(changeColorDamping * deltaTime, 0.0f, 1.0f);
    const float transparencyStep = std::clamp(changeTransparencyDamping * deltaTime, 0.0f, 1.0f);
    // One step per renderer, as the shaders were tuned with.
    for (const engine::Ref<engine::Renderer>& ref : state_.cachedRenderers) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer) continue;
        const engine::Color& target = state_.newColor;
        engine::Color& c = state_.currentColor;
        // The eased colour is shared and moves on inside the loop: at a step of 0.1 the first
        // renderer shows 0.1 of the gap closed and the second 0.19, so more renderers make the
        // easing faster.
        c = engine::Color(c.r + (target.r - c.r) * colorStep, c.g + (target.g - c.g) * colorStep,
                          c.b + (target.b - c.b) * colorStep, c.a + (target.a - c.a) * colorStep);
        state_.currentTransparency +=
            (state_.newTransparency - state_.currentTransparency) * transparencyStep;
        renderer->GetPropertyBlock(state_.materialPropertyBlock);
        state_.materialPropertyBlock.SetColor(TintColorID(), c);
        state_.materialPropertyBlock.SetFloat(TransparencyID(), state_.currentTransparency);
        renderer->SetPropertyBlock(state_.materialPropertyBlock);
    }
}

// Decides from the tilt whether the liquid lies inside the jug or has reached its lip, and poses
// the surface to match. It needs both transforms and otherwise leaves everything as it was.
void LiquidController::PlaceSurface() {
    engine::Transform* surface = rotateTransform.Get();
    engine::Transform* cylinder = cylinderTransform.Get();
    if (!surface || !cylinder) return;
    const engine::Vector3 u = cylinder->Up();
    const engine::Vector3 p = cylinder->GetPosition();
    const float h = cylinderHeight;
    const float r = cylinderRadius;
    const float f = state_.currentFillAmount;
    // The horizontal axis the jug leans about; it is zero when the jug stands upright, and side is
    // then zero as well.
    const engine::Vector3 axis = NormalOrZero(glm::cross(u, kWorldUp));
    const engine::Vector3 side = NormalOrZero(glm::cross(axis, kWorldUp));
    const engine::Vector3 un = NormalOrZero(u);
    // Tilt from world up in degrees. Rounding can push the dot product just past 1, where acos
    // gives NaN, hence the clamp.
    state_.rotateAngle = glm::length(un) > 0.0f ? std::acos(std::clamp(glm::dot(un, kWorldUp), -1.0f, 1.0f)) *
                                                      engine::math::Rad2Deg
                                                : 0.0f;
    // Points from the jug's axis to the lowest point of the rim. Minus side is the horizontal
    // direction of the lean, and turning it by the tilt brings it into the plane of the rim.
    const engine::Vector3 d =
        glm::length(axis) > 0.0f
            ? engine::math::Rotate(engine::math::AngleAxis(-state_.rotateAngle, axis), -side)
            : -side;
    // Compares the rim's lowest point with the liquid's level on the axis. Take height 2, radius
    // 0.5, fill 1.5 and a base at 0: at 30 degrees the lip is at about 1.48 and the level at 1.30,
    // so nothing pours; at 60 degrees they are 0.57 and 0.75, so it does.
    const float lipY = p.y + u.y * h + d.y * r;
    const float levelY = p.y + u.y * f;
    if (lipY >= levelY) {
        // The surface rides on the jug's axis but keeps an identity rotation, so it stays level
        // while the jug tilts.
        surface->SetPositionAndRotation(p + u * f, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    } else {
        // This branch runs on every frame of the pour; the flag keeps the effect and the event
        // from starting again each time.
        if (!state_.isUnloadingStart) {
            state_.isUnloadingStart = true;
            if (engine::ParticleSystem* flow = liquidFlowEffect.Get()) flow->Play();
            onUnloadStart.Invoke();
        }
        // Tested after the start, so even a jump past both limits in one frame raises start before
        // finish.
        if (!state_.isUnloadingFinishing && state_.rotateAngle >= unloadedAngle) {
            state_.isUnloadingFinishing = true;
            if (engine::ParticleSystem* flow = liquidFlowEffect.Get()) flow->Stop();
            onUnloadFinish.Invoke();
            for (const engine::Ref<Wobble>& wobble : wobbles)
                if (Wobble* w = wobble.Get()) w->GetGameObject()->SetActive(false);
        }
        // While pouring, the surface is pinned to the rim's lowest point and faces the way the jug
        // leans.
        const engine::Vector3 lip(p.x + u.x * h + d.x * r, lipY, p.z + u.z * h + d.z * r);
        surface->SetPositionAndRotation(lip, engine::math::LookRotation(-side, kWorldUp));
    }
    for (const engine::Ref<Wobble>& wobble : wobbles)
        if (Wobble* w = wobble.Get()) w->SetLiquidTransform(surface);
}

}  // namespace kitchen
