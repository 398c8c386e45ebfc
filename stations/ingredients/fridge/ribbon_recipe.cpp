/*
 * Fills and animates the recipe ribbon of the fridge stage. Init rebuilds the icons from pooled
 * copies of a template, then ties the ribbon to the stage: scales events switch the ready marks,
 * the free count rebuilds the bar's markers and the spawner's mass factor fills the bar. Show and
 * Hide play the ribbon's animations and call back at their end.
 */
#include "stations/ingredients/fridge/ribbon_recipe.h"

#include "core/assets/resource_manager.h"
#include "engine/util/log.h"
#include "foundation/pools/pool_manager.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"
#include "stations/ingredients/fridge/play_then_call.h"

namespace kitchen {

namespace {

// The pool is looked up by the template's name, so taking an icon and giving it back reach the
// same pool as long as that name stays unchanged. Without a template there is no pool.
OstrelPoolManager::TemplatePool* IconPool(RecipeEmojiIngredient* original) {
    if (!original) return nullptr;
    engine::GameObject* go = original->GetGameObject();
    return OstrelPoolManager::PoolManager::Instance()->GetTemplatePool(go->GetName(), {go});
}

}  // namespace

// Icons whose object has gone are left out, so the result can be shorter than _ingredients.
std::vector<RecipeEmojiIngredient*> RibbonRecipe::Ingredients() const {
    std::vector<RecipeEmojiIngredient*> list;
    for (const auto& icon : _ingredients)
        if (RecipeEmojiIngredient* i = icon.Get()) list.push_back(i);
    return list;
}

void RibbonRecipe::DestroyCurrentIngredients() {
    OstrelPoolManager::TemplatePool* pool = IconPool(ingredientTemplate.Get());
    for (RecipeEmojiIngredient* icon : Ingredients()) {
        if (pool)
            pool->Push(icon->GetGameObject());
        else
            engine::Destroy(icon->GetGameObject());
    }
    _ingredients.clear();
}

RecipeEmojiIngredient* RibbonRecipe::CreateIngredient(const RecipeIngredientInfo& info, engine::Sprite* sprite) {
    OstrelPoolManager::TemplatePool* pool = IconPool(ingredientTemplate.Get());
    engine::GameObject* made = pool ? pool->Pop(ingredientsRoot.Get()) : nullptr;
    auto* icon = made ? made->GetComponent<RecipeEmojiIngredient>() : nullptr;
    if (!icon) return nullptr;
    engine::Transform* t = made->GetTransform();
    // A pooled icon can still carry the position, turn and size of its last use, so it is reset
    // under its new parent.
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    icon->Init(info.type, sprite, info.isCorrect, false);
    _ingredients.emplace_back(icon);
    return icon;
}

void RibbonRecipe::UpdateViewWidth(engine::RectTransform* view) {
    if (!view) return;
    // The base width covers one icon and each further one adds a step: with the default widths 3
    // icons give 220 + 70 * 2 = 360. Icons left out for want of a sprite are not in this count.
    const float count = float(_ingredients.size());
    const engine::Vector2 size = view->GetSizeDelta();
    view->SetSizeDelta(
        engine::Vector2(singleIngredientViewWidth + additionalViewWidthPerIngredient * (count - 1.0f), size.y));
}

std::vector<ProgressBarStage::Data> RibbonRecipe::MarkerDatas(const std::vector<IngredientCountInfo>& tiers,
                                                              int freeCount) {
    int maxCount = 0, minCount = 0;
    std::vector<ProgressBarStage::Data> datas;
    if (!FridgeLevelStage::TryGetCountRange(tiers, maxCount, minCount)) return datas;
    // For tiers of 4 and 8 with 2 free ingredients the whole is 8 + 2 = 10, so the markers stand
    // at 0.4 and 0.8.
    for (const IngredientCountInfo& tier : tiers)
        datas.push_back({FridgeLevelStage::TierShare(tier.count, maxCount, freeCount), tier.coinsReward});
    return datas;
}

void RibbonRecipe::InitializeProgressBar(FridgeLevelStage* stage, int freeCount) {
    StagedProgressBar* bar = massProgressBar.Get();
    if (!bar || !stage) return;
    if (stage->IngredientCountInfos().empty() || MarkerDatas(stage->IngredientCountInfos(), freeCount).empty())
        engine::Log::Warning("The recipe ribbon's bar has no usable count tiers; it shows no markers");
    bar->Initialize(MarkerDatas(stage->IngredientCountInfos(), freeCount));
}

void RibbonRecipe::Init(FridgeLevelStage* stage, RecipeResultType resultType,
                        const std::vector<RecipeIngredientInfo>& infos) {
    // A result type with no entry in the table leaves this null, and the images then lose their
    // sprite rather than keep that of the former dish.
    engine::Sprite* resultSprite = nullptr;
    for (const auto& [type, sprite] : recipeResultTypeToSprite)
        if (type == resultType) {
            resultSprite = sprite.Get();
            break;
        }
    for (const auto& image : recipeResultImages)
        if (engine::Image* i = image.Get()) i->SetSprite(resultSprite);

    DestroyCurrentIngredients();
    // Drops the subscriptions to the previous stage's counters, which would otherwise keep driving
    // this bar.
    _stageSubscriptions.Clear();
    const bool none = infos.empty();
    if (engine::GameObject* v = noIngredientsView.Get()) v->SetActive(none);
    if (engine::RectTransform* v = ingredientsView.Get()) v->GetGameObject()->SetActive(!none);
    const ResourceManager* resources = ResourceManager::Instance();
    for (const RecipeIngredientInfo& info : infos) {
        engine::Sprite* sprite = nullptr;
        if (!resources->TryGetIngredientSprite(info.type, sprite)) {
            engine::Log::Warning("The recipe ribbon has no icon for " + EnumToString(info.type) + "; it is left out");
            continue;
        }
        CreateIngredient(info, sprite);
    }
    // Runs after the loop, because the width depends on how many icons were really made.
    if (!none) UpdateViewWidth(ingredientsView.Get());
    if (MTweens::MTweenAnimation* show = showAnimation.Get()) show->SetBeginState();
    if (!stage) return;

    if (KitchenScalesContainer* scales = stage->GetKitchenScalesContainer()) {
        engine::Ref<RibbonRecipe> self(this);
        scales->IngredientEvent().AddListener(
            [self](IngredientType type, IngredientEmotion, bool entered) {
                RibbonRecipe* ribbon = self.Get();
                if (!ribbon) return;
                for (RecipeEmojiIngredient* icon : ribbon->Ingredients())
                    if (icon->CurrentIngredientType() == type) {
                        if (entered)
                            icon->ShowReadyIndicator();
                        else
                            icon->HideReadyIndicator();
                        // One event changes one icon: of two icons with the same type, the first
                        // in the list gets the mark.
                        break;
                    }
            },
            this);
    }
    InitializeProgressBar(stage, 0);
    engine::Ref<FridgeLevelStage> stageRef(stage);
    // Free ingredients move the markers only when the scales controller is the spawner in use;
    // with another spawner they stay as set above with 0 free.
    if (stage->SpawnController() == stage->ScalesSpawnController() && stage->ScalesSpawnController())
        stage->ScalesSpawnController()
            ->FreeIngredientsCount()
            .Subscribe([this, stageRef](int free) { InitializeProgressBar(stageRef.Get(), free); })
            .AddTo(_stageSubscriptions);
    if (StagedProgressBar* bar = massProgressBar.Get())
        if (BaseIngredientsSpawnController* spawner = stage->SpawnController()) {
            engine::Ref<StagedProgressBar> barRef(bar);
            spawner->MassFactor()
                .Subscribe([barRef](float factor) {
                    if (StagedProgressBar* b = barRef.Get()) b->UpdateFill(factor, false);
                })
                .AddTo(_stageSubscriptions);
        }
}

void RibbonRecipe::Show(std::function<void()> callback) {
    GetGameObject()->SetActive(true);
    PlayThenCall(showAnimation.Get(), std::move(callback));
    // Without a show animation the callback has already run by now, before the icons appear.
    for (RecipeEmojiIngredient* icon : Ingredients()) {
        icon->ShowIngredient(0.0f, true);
        icon->TryShowForbidden(0.0f, true);
    }
}

void RibbonRecipe::Hide(bool fromStart, std::function<void()> callback) {
    engine::Ref<RibbonRecipe> self(this);
    // The ribbon is switched off before the caller's callback runs, so a callback that shows it
    // again is not undone.
    auto atEnd = [self, callback = std::move(callback)] {
        if (RibbonRecipe* ribbon = self.Get()) ribbon->GetGameObject()->SetActive(false);
        if (callback) callback();
    };
    MTweens::MTweenAnimation* hide = hideAnimation.Get();
    // Without an animation PlayThenCall runs atEnd at once, so the ribbon still ends up inactive.
    if (fromStart || !hide) {
        PlayThenCall(hide, atEnd);
        return;
    }
    // Here the animation goes on forward from where it stands instead of from its start. The end
    // listener is added first, so that an end reached at once is not missed.
    engine::Event<>& end = hide->OnSetEndState();
    end.AddListener([&end, atEnd] {
        end.RemoveAllListeners();
        atEnd();
    });
    hide->PlayForward();
}

}  // namespace kitchen
