#pragma once

#include <functional>

#include "core/recipes/ingredient_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/image.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// One ingredient icon of an order bubble, also used by the fridge stage's
// recipe ribbon: it pops in after a delay, a wrong one then carries a
// forbidden mark, a correct one can show a ready mark. Its timers never
// outlive its activation.
class RecipeEmojiIngredient : public engine::Component {
public:
    IngredientType CurrentIngredientType() const { return _currentIngredientType; }
    bool IsCorrect() const { return isCorrect; }
    bool IsLoading() const { return isLoading; }

    // Stores the type, whether it is a correct ingredient and the loading
    // flag, sets the sprite and puts its animations at their begin state
    // (the ready mark keeps its own).
    void Init(IngredientType type, engine::Sprite* sprite, bool isCorrect, bool isLoading);
    // After the delay shows the icon (at once at its end when immediately); a
    // loading icon plays its loading animation first.
    void ShowIngredient(float delay, bool immediately);
    // For a wrong ingredient only: after the delay shows the forbidden mark.
    void TryShowForbidden(float delay, bool immediately);
    void PlayLoadAnimation(std::function<void()> callback);
    // For a correct ingredient only: play the ready mark forward or backward.
    void ShowReadyIndicator();
    void HideReadyIndicator();

    engine::Ref<engine::Image> ingredientImage;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> forbiddenShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> readyAnimation;
    engine::Ref<MTweens::MTweenAnimation> loadShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> loadHideAnimation;
    float loadAnimationDuration = 1.0f;

protected:
    void OnDisable() override;

private:
    void After(float delay, std::function<void()> step);

    IngredientType _currentIngredientType = IngredientType::None;
    bool isCorrect = false;
    bool isLoading = false;
    engine::CompositeDisposable disposables;
};

// Plays an animation forward, or jumps it to its end; none is skipped.
void ShowAnimation(MTweens::MTweenAnimation* animation, bool immediately);
// Runs the callback once at the animation's next end, dropping every end listener then.
void OnceAtEnd(MTweens::MTweenAnimation* animation, std::function<void()> callback);

}  // namespace kitchen
