/*
 * Threads cut pieces onto a skewer one after another and keeps track of how full and how well
 * coated it is. AddIngredient measures a piece along the axis from start to tip, appends it to the
 * list in run_ and moves it to the slot that follows from the lengths before it. The order of that
 * list is the order on the skewer, and fill progress is worked out again whenever it changes. For
 * painting, each piece gets a wrapper with its own material, and the wrappers' counters give the
 * paint progress.
 */
#include "stations/serving/skewer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/tween/tweens.h"
#include "engine/util/log.h"
#include "foundation/utilities/array_extention.h"
#include "stations/ingredients/cuttables/cuttable.h"

namespace kitchen {

namespace {

using engine::Vector3;

constexpr float kSmallestAxis = 0.00001f;

struct ShaderIds {
    int mainTex, blendTex, splatTex, grillTex;
};

// The ids are looked up once, on first use, and not during static initialisation.
const ShaderIds& Ids() {
    static const ShaderIds ids{engine::Shader::PropertyToID("_MainTex"), engine::Shader::PropertyToID("_BlendTex"),
                               engine::Shader::PropertyToID("_SplatTex"), engine::Shader::PropertyToID("_GrillTex")};
    return ids;
}

}  // namespace

void Skewer::Awake() {
    TablewareContainer::Awake();
    // Sets the starting progress, and also reports a start and tip in one place before any piece
    // is added.
    CalculateFillProgress();
}

void Skewer::SetIsTouchTriggerActive(bool active) {
    if (engine::GameObject* trigger = touchTrigger.Get()) trigger->SetActive(active);
}

// Returns the unit direction from start to tip, or zero if either is missing or they nearly
// coincide. Callers have to allow for the zero vector.
Vector3 Skewer::Axis() const {
    const engine::Transform* start = startTransform.Get();
    const engine::Transform* tip = tipTransform.Get();
    if (!start || !tip) return Vector3(0.0f);
    const Vector3 v = tip->GetPosition() - start->GetPosition();
    const float length = glm::length(v);
    return length < kSmallestAxis ? Vector3(0.0f) : v / length;
}

// Stores the offsets from the piece's entry and exit points to its position. If the axis enters at
// 4 and leaves at 7 with the position at 5, they are 1 and -2 along the axis.
void Skewer::Measure(Cuttable& piece, IngredientInfo& info) const {
    const Vector3 d = Axis();
    const Vector3 start = startTransform ? startTransform->GetPosition() : GetTransform()->GetPosition();
    const Vector3 tip = tipTransform ? tipTransform->GetPosition() : start;
    const Vector3 position = piece.GetTransform()->GetPosition();
    engine::Collider* collider = piece.CachedCollider();
    engine::RaycastHit entry, exit;
    const bool entered = collider && glm::length(d) > 0.0f &&
                         collider->Raycast(engine::Ray(start, d), entry, engine::Physics::Infinity);
    // The second ray comes back from far beyond the tip, so it meets the far side of the piece
    // first.
    const bool left = entered && collider->Raycast(engine::Ray(tip + d * 1000.0f, -d), exit, engine::Physics::Infinity);
    if (entered && left) {
        info.startToCenter = position - entry.point;
        info.endToCenter = position - exit.point;
        return;
    }
    // The axis misses the piece: measure it by its bounds along the axis.
    engine::Log::Warning("Skewer: the axis misses " + piece.GetGameObject()->GetName() +
                         "; it is measured by its bounds");
    engine::Bounds bounds = collider ? collider->GetBounds() : engine::Bounds{};
    // Empty bounds say nothing about where the piece is, so its own position stands in as the
    // centre.
    if (bounds.extents == Vector3(0.0f)) bounds.center = position;
    // Half the length of the box's shadow on the axis: direction (0.6, 0.8, 0) with extents (1, 2,
    // 5) gives 0.6 + 1.6 = 2.2.
    const float half = std::fabs(d.x) * bounds.extents.x + std::fabs(d.y) * bounds.extents.y +
                       std::fabs(d.z) * bounds.extents.z;
    const float along = glm::dot(bounds.center - start, d);
    info.startToCenter = position - (start + d * (along - half));
    info.endToCenter = position - (start + d * (along + half));
}

Vector3 Skewer::SlotOf(size_t index) const {
    const Vector3 d = Axis();
    Vector3 p = startTransform ? startTransform->GetPosition() : GetTransform()->GetPosition();
    for (size_t j = 0; j < index; ++j) p += d * (run_.ingredientInfos[j].Length() + distanceBetweenIngredients);
    return p + run_.ingredientInfos[index].startToCenter;
}

void Skewer::CalculateFillProgress() {
    const auto& infos = run_.ingredientInfos;
    float sum = 0.0f;
    for (const IngredientInfo& info : infos) sum += info.Length();
    // There is one gap fewer than there are pieces: lengths 1 and 2 with a gap of 0.5 make 3.5,
    // which is half of a required length of 7.
    if (infos.size() >= 2) sum += distanceBetweenIngredients * static_cast<float>(infos.size() - 1);
    const engine::Transform* parent = ObjectParentTransform() ? ObjectParentTransform() : GetTransform();
    const float divisor = glm::length(parent->GetRotation() * (Axis() * requiredFillLength));
    // Written as a negation so that a NaN is caught as well as zero.
    if (!(divisor > 0.0f)) {
        if (!infos.empty() || startTransform)
            engine::Log::Error("Skewer: its start and tip are in one place, or it has no fill length; it stays empty");
        FillProgress().SetValue(0.0f);
        return;
    }
    FillProgress().SetValue(std::clamp(sum / divisor, 0.0f, 1.0f));
}

void Skewer::AddIngredient(Cuttable* ingredient, std::function<void()> callback) {
    auto& infos = run_.ingredientInfos;
    const bool listed = ingredient && std::any_of(infos.begin(), infos.end(), [&](const IngredientInfo& i) {
                            return i.ingredient.Get() == ingredient;
                        });
    // A null or already threaded piece is not added, but the callback still runs so that the
    // caller is not left waiting.
    if (!ingredient || listed) {
        if (callback) callback();
        return;
    }
    engine::Transform* t = ingredient->GetTransform();
    if (engine::Transform* parent = ObjectParentTransform()) t->SetParent(parent, true);
    IngredientInfo info;
    info.ingredient = ingredient;
    // The offsets have to be taken before the tween moves the piece, and SlotOf needs them in the
    // list.
    Measure(*ingredient, info);
    infos.push_back(info);
    // Progress rises as soon as the piece is accepted, not when it arrives.
    CalculateFillProgress();
    const Vector3 target = SlotOf(infos.size() - 1);
    const AnimationInfo preset = animationInfos.empty() ? AnimationInfo{} : ArrayExtention::RandomObject(animationInfos);
    engine::Tweens::Move(t, target, preset.duration.Random())
        .SetDelay(preset.delay.Random())
        .SetEase(preset.curve)
        .OnComplete([callback] {
            if (callback) callback();
        });
}

void Skewer::RemoveIngredient(Cuttable* ingredient) {
    auto& infos = run_.ingredientInfos;
    // The null test keeps a null argument from matching an entry whose piece has been destroyed.
    const auto it = std::find_if(infos.begin(), infos.end(),
                                 [&](const IngredientInfo& i) { return ingredient && i.ingredient.Get() == ingredient; });
    if (it == infos.end()) return;
    engine::Transform* t = ingredient->GetTransform();
    t->SetParent(GetTransform()->GetParent(), true);
    // A piece taken off while still sliding must not be carried on to its slot.
    engine::Tweens::Kill(t, false);
    infos.erase(it);
    CalculateFillProgress();
}

void Skewer::SetIngredientsPaintable(TextureType /*textureType*/) {
    for (IngredientInfo& info : run_.ingredientInfos) SetIngredientPaintable(info);
}

// Gives the piece a fresh paint wrapper, with a material that mixes the result material's settings
// with the piece's own textures and colours. A piece that no longer exists is passed over.
void Skewer::SetIngredientPaintable(IngredientInfo& info) {
    Cuttable* piece = info.ingredient.Get();
    if (!piece) return;
    // The former wrapper is switched off before it is replaced below.
    if (info.ingredientPaintWrapper) info.ingredientPaintWrapper->Disable();
    engine::Material* source = resultMaterial.Get();
    // Each piece needs a copy of its own, as the textures and colours set below differ from piece
    // to piece.
    engine::Material* material = source ? engine::Material::CreateCopy(*source) : engine::Material::Create("Standard");
    engine::MeshRenderer* renderer = piece->MeshRenderer();
    engine::Material* own = renderer ? renderer->GetMaterial() : nullptr;
    run_.cachedMaterial = own;
    const ShaderIds& ids = Ids();
    if (own) {
        material->SetTexture(ids.mainTex, own->HasProperty(ids.mainTex) ? own->GetTexture(ids.mainTex) : nullptr);
        material->SetTexture(ids.blendTex, blendTexture.Get());
        // The piece's grill texture takes the splat slot, which is cleared if the piece has none.
        material->SetTexture(ids.splatTex, own->HasProperty(ids.grillTex) ? own->GetTexture(ids.grillTex) : nullptr);
        // The piece's own look carries over, also under the coat's names.
        const auto color = [&](const char* name, const engine::Color& fallback) {
            return own->HasProperty(name) ? own->GetColor(name) : fallback;
        };
        const auto value = [&](const char* name, float fallback) {
            return own->HasProperty(name) ? own->GetFloat(name) : fallback;
        };
        // Stands in for a missing shadow or shade colour, and is white if the piece has no colour
        // either.
        const engine::Color base = own->HasProperty("_Color") ? own->GetColor("_Color") : engine::Color::White;
        const engine::Color colors[] = {color("_ShadowColor", base), color("_VariationColor", engine::Color(0, 0, 0, 1)),
                                        color("_ShadeColor", base), color("_TintColor", engine::Color(1, 1, 1, 1))};
        const char* colorNames[] = {"_ShadowColor", "_VariationColor", "_ShadeColor", "_TintColor"};
        // Each colour is set twice, for example as _ShadeColor and as _ShadeColorSpat.
        for (int k = 0; k < 4; ++k) {
            material->SetColor(colorNames[k], colors[k]);
            material->SetColor(std::string(colorNames[k]) + "Spat", colors[k]);
        }
        const float shadeMin = value("_ShadeMin", 0.0f), shadeMax = value("_ShadeMax", 1.0f);
        material->SetFloat("_ShadeMin", shadeMin);
        material->SetFloat("_ShadeMinSpat", shadeMin);
        material->SetFloat("_ShadeMax", shadeMax);
        material->SetFloat("_ShadeMaxSpat", shadeMax);
        // Drawn in the piece's own colour until the coat covers it.
        if (own->HasProperty("_Color")) material->SetColor("_Color", base);
    }
    info.ingredientPaintWrapper = std::make_shared<IngredientPaintWrapper>(piece, material);
}

// Adds up the counts before dividing, so larger pieces weigh more: 10 of 100 and 300 of 300 give
// 310 / 400 = 0.775, not the average of 0.55.
float Skewer::GetPaintProgress() const {
    std::vector<engine::ChannelCounter*> counters;
    for (const IngredientInfo& info : run_.ingredientInfos)
        if (info.ingredientPaintWrapper)
            if (engine::ChannelCounter* counter = info.ingredientPaintWrapper->ChannelCounter())
                counters.push_back(counter);
    const int64_t counted = engine::ChannelCounter::SumCounted(counters);
    // With nothing counted the paint is reported as complete, which also avoids a division by
    // zero.
    if (counted <= 0) return 1.0f;
    return static_cast<float>(engine::ChannelCounter::SumPainted(counters)) / static_cast<float>(counted);
}

void Skewer::FillAllIngredients() {
    for (IngredientInfo& info : run_.ingredientInfos)
        if (info.ingredientPaintWrapper) info.ingredientPaintWrapper->Fill();
}

// Moves nothing and reports completion at once.
void Skewer::UnloadCookedObjects(ITablewareContainer* /*tablewareContainer*/, std::function<void()> onFinishCallback) {
    if (onFinishCallback) onFinishCallback();
}

}  // namespace kitchen
