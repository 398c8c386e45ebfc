/*
 * Runs a bubble from filling to hiding: icons come from a pool or a plain instantiation, Show
 * activates the object and schedules the icons, and PlayHide deactivates it when the hide
 * animation ends. The ingredients list ties these steps together, since only icons in it are shown
 * and later given back. The bubble must therefore be filled before Show is called.
 */
#include "world/customers/ingredient_bubble.h"

#include <utility>

#include "engine/core/game_object.h"
#include "foundation/pools/pool_extension.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/template_pool.h"

namespace kitchen {

void IngredientBubble::SetActive(bool value) { GetGameObject()->SetActive(value); }

void IngredientBubble::Show(std::function<void()> callback) {
    SetActive(true);
    // The listener goes on before the animation starts, so its end can't be missed. With no show
    // animation the callback runs right here, before any icon is scheduled.
    OnceAtEnd(showAnimation.Get(), std::move(callback));
    if (auto* show = showAnimation.Get()) show->PlayForwardFromStart();
    for (size_t i = 0; i < ingredients.size(); ++i) {
        RecipeEmojiIngredient* icon = ingredients[i].Get();
        if (!icon) continue;
        // The delay follows the list position, so an empty entry still uses up its slot. With a
        // first delay of 0.2 and a step of 0.1, icon 2 shows at 0.4.
        const float n = static_cast<float>(i);
        icon->ShowIngredient(firstIngredientShowDelay + n * showDelayBetweenIngredients, false);
        icon->TryShowForbidden(firstForbiddenShowDelay + n * showDelayBetweenForbiddens, false);
    }
}

void IngredientBubble::PlayHide(bool fromStart, std::function<void()> callback) {
    // The end may come much later, so the lambda holds a reference to check instead of a bare
    // this; if it is empty by then, only the callback runs.
    engine::Ref<IngredientBubble> self(this);
    OnceAtEnd(hideAnimation.Get(), [self, callback = std::move(callback)] {
        if (IngredientBubble* bubble = self.Get()) bubble->SetActive(false);
        if (callback) callback();
    });
    if (auto* hide = hideAnimation.Get()) {
        if (fromStart)
            hide->PlayForwardFromStart();
        else
            hide->PlayForward();
    }
}

void IngredientBubble::DestroyCurrentIngredients() {
    for (auto& icon : ingredients)
        if (icon) OstrelPoolManager::PoolExtension::ReturnToPoolOrDestroy(icon->GetGameObject());
    ingredients.clear();
}

RecipeEmojiIngredient* IngredientBubble::CreateIngredient() {
    RecipeEmojiIngredient* source = ingredientTemplate.Get();
    if (!source) return nullptr;
    engine::GameObject* templateObject = source->GetGameObject();
    auto* manager = OstrelPoolManager::PoolManager::Instance();
    // The pool is looked up by the template object's name; without a manager or a pool, a new
    // object is instantiated instead.
    auto* pool = manager ? manager->GetTemplatePool(templateObject->GetName(), {templateObject}) : nullptr;
    engine::GameObject* object = pool ? pool->Pop(ingredientsRoot.Get())
                                      : engine::Instantiate(templateObject, ingredientsRoot.Get());
    if (!object) return nullptr;
    engine::Transform* t = object->GetTransform();
    // A pooled icon can still carry the placement of its last use, so position, rotation and scale
    // are reset under the new parent.
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
    return object->GetComponent<RecipeEmojiIngredient>();
}

RecipeEmojiIngredient* IngredientBubble::CreateIngredient(IngredientType type, engine::Sprite* sprite,
                                                          bool isCorrect, bool isLoading) {
    RecipeEmojiIngredient* icon = CreateIngredient();
    if (!icon) return nullptr;
    icon->Init(type, sprite, isCorrect, isLoading);
    // From here on the bubble shows this icon and gives it back; one made by the overload without
    // arguments stays out of both until it is listed.
    ingredients.emplace_back(icon);
    return icon;
}

void IngredientBubble::SetWidth(engine::RectTransform* rect, float width) {
    if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

}  // namespace kitchen
