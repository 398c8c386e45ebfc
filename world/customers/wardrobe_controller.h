#pragma once

#include "core/camera/camera_translate_settings.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/customers/cook_controller.h"

namespace kitchen {

class IRestaurant;

// The wardrobe view: the restaurant camera turns to the wardrobe spot, the
// player's cook walks there and a plane fades in behind it while the
// wardrobe popup is open; closing undoes it all and dresses the cook again
// in what is equipped.
class WardrobeController : public engine::Component {
public:
    float DefaultFadePositionByZ() const { return defaultFadePositionByZ; }
    float QuestionFadePositionByZ() const { return questionFadePositionByZ; }

    virtual void ShowWardrobe();
    virtual void HideWardrobe();
    void ShowFade(bool immediately);
    void HideFade(bool immediately);
    // The plane's local z; nothing without a plane.
    void SetDefaultFadePosition();
    void SetQuestionFadePosition();

    engine::Ref<engine::Transform> wardrobeCookTransform;
    CookController::AnimationInfo wardrobeCookAnimation;
    engine::Ref<engine::Transform> cameraTransform;
    CameraTranslateSettings cameraTranslateSettings;
    engine::Ref<engine::GameObject> fadeObject;
    engine::Ref<MTweens::MTweenAnimation> fadeAnimation;
    float defaultFadePositionByZ = 0.0f;
    float questionFadePositionByZ = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetFadeZ(float z);
    void TranslateCamera(engine::Transform* target, std::function<void()> callback);
    static IRestaurant* Restaurant();
};

}  // namespace kitchen
