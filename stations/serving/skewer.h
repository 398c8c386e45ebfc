#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tableware/tableware_container.h"
#include "engine/animation/animation_curve.h"
#include "engine/reactive/reactive_property.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "foundation/values/min_max.h"
#include "stations/ingredients/cuttables/cuttable.h"
#include "stations/ingredients/cuttables/ingredient_paint_wrapper.h"
#include "stations/ingredients/hands/hand_place.h"

namespace kitchen {

// The kebab line's container: the fridge threads pieces onto it from the
// handle towards the tip with a gap between them; the coating stages make
// the pieces paintable and read how much of them is painted. Pieces never
// leave it through a hand-over: the skewer itself moves from stage to stage.
class Skewer : public TablewareContainer {
public:
    enum class TextureType { None = 0, Breading = 1, Roasting = 2 };

    struct AnimationInfo {
        MinMaxFloat delay;
        MinMaxFloat duration{0.2f, 0.2f};
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    struct PaintInfo {
        TextureType textureType = TextureType::None;
        engine::Ref<engine::Material> paintMaterial;
        std::string ingredientTextureName;
        std::string paintTextureName;
    };

    struct IngredientInfo {
        engine::Ref<Cuttable> ingredient;
        engine::Vector3 startToCenter{0.0f};
        engine::Vector3 endToCenter{0.0f};
        std::shared_ptr<IngredientPaintWrapper> ingredientPaintWrapper;
        float Length() const { return glm::distance(startToCenter, endToCenter); }
    };

    // Authored.
    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> tipTransform;
    float requiredFillLength = 1.0f;
    std::vector<AnimationInfo> animationInfos;
    float distanceBetweenIngredients = 0.0f;
    std::vector<PaintInfo> paintInfos;
    engine::Ref<kitchen::HandPlace> handPlace;
    engine::Ref<engine::Material> resultMaterial;
    engine::Ref<engine::Texture> blendTexture;
    engine::Ref<engine::GameObject> touchTrigger;

    // How full the skewer is, 0..1, recomputed on every add and remove.
    virtual engine::ReactiveProperty<float>& FillProgress() { return *run_.fillProgress; }
    virtual engine::Transform* TipTransform() const { return tipTransform.Get(); }
    kitchen::HandPlace* HandPlace() const { return handPlace.Get(); }
    void SetIsTouchTriggerActive(bool active);
    const std::vector<IngredientInfo>& IngredientInfos() const { return run_.ingredientInfos; }

    // Threads the piece onto its slot and calls back once it got there; with
    // no piece, or one already on the skewer, only calls back.
    virtual void AddIngredient(Cuttable* ingredient, std::function<void()> callback);
    // Takes the piece off; a slide under way stops where it is and never
    // calls back. The other pieces stay where they are.
    virtual void RemoveIngredient(Cuttable* ingredient);

    // Every piece starts again with an empty paint texture and its counter.
    void SetIngredientsPaintable(TextureType textureType);
    // The painted share of all pieces, 0..1; 1 when nothing is counted
    // (nothing left to coat).
    float GetPaintProgress() const;
    void FillAllIngredients();

    // Pieces stay on the skewer: it calls back at once.
    void UnloadCookedObjects(ITablewareContainer* tablewareContainer, std::function<void()> onFinishCallback) override;

    // The unit vector from the start to the tip; zero when they meet.
    engine::Vector3 Axis() const;

protected:
    void Awake() override;

private:
    // Where the axis enters and leaves the piece, by rays on its own collider.
    void Measure(Cuttable& piece, IngredientInfo& info) const;
    engine::Vector3 SlotOf(size_t index) const;
    void CalculateFillProgress();
    void SetIngredientPaintable(IngredientInfo& info);

    struct Run {
        std::shared_ptr<engine::ReactiveProperty<float>> fillProgress =
            std::make_shared<engine::ReactiveProperty<float>>(0.0f);
        std::vector<IngredientInfo> ingredientInfos;
        engine::Ref<engine::Material> cachedMaterial;
        Run() = default;
        Run(const Run&) : Run() {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
