#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/camera/camera_translate_settings.h"
#include "economy/items/item_type.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "world/customers/cook.h"

namespace kitchen {

class ShopItemBase;

// Makes the player's cook once, dresses it in the equipped skins, and walks
// it between the counter, the start of a level and its hidden spot.
class CookController : public engine::Component {
public:
    struct AnimationInfo {
        float delay = 0.0f;
        float duration = 0.3f;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    kitchen::Cook* Cook() const { return _cook.Get(); }
    engine::Transform* CameraTransform() const { return cameraTransform.Get(); }
    const kitchen::CameraTranslateSettings& CameraTranslateSettings() const { return cameraTranslateSettings; }
    engine::Transform* DefaultCookTransform() const { return defaultCookTransform.Get(); }
    engine::Transform* StartLevelCameraTransform() const { return startLevelCameraTransform.Get(); }

    // The equipped item of each type, in type order, resolved by the shop.
    std::vector<const ShopItemBase*> CollectCustomization() const;
    // Puts on the first body, extra and head skin of the equipped items.
    void UpdateCook(kitchen::Cook* cook) const;
    void CreateCook();
    // A fresh dressed cook with no parent; the caller owns it.
    kitchen::Cook* CreatePlayerCook() const;
    // Switches the cook on and walks it to its default place.
    virtual void ShowCook();
    // Switches it off at its start place.
    virtual void HideCook();
    void TranslateCookToDefaultPosition(std::function<void()> callback);
    // Walks it to its start-level place, then calls back.
    virtual void TranslateCookToStartLevelPosition(std::function<void()> callback);
    // Any walk in progress stops where it is.
    void CreateTranslateSequence(engine::Transform* target, const AnimationInfo& info, std::function<void()> callback);

    engine::Ref<kitchen::Cook> cookAsset;
    engine::Ref<engine::Transform> cookParent;
    engine::Ref<engine::Transform> startCookTransform;
    AnimationInfo translateToDefaultTransformAnimation;
    engine::Ref<engine::Transform> defaultCookTransform;
    engine::Ref<engine::Transform> startLevelCookTransform;
    AnimationInfo startLevelCookAnimation;
    engine::Ref<engine::Transform> cameraTransform;
    kitchen::CameraTranslateSettings cameraTranslateSettings;
    engine::Ref<engine::Transform> startLevelCameraTransform;
    // The item for a type and an equipped key; none: the shop's item of the
    // key, else its default item of the type.
    std::function<const ShopItemBase*(ItemType, const std::string&)> resolveItem;

protected:
    void Awake() override;

private:
    engine::Ref<kitchen::Cook> _cook;
};

}  // namespace kitchen
