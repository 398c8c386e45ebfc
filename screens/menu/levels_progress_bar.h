#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/recipes/i_recipe.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/menu/levels_progress_bar_item.h"
#include "world/content/kinds/content_item.h"

namespace kitchen {

class IRecipeDaySet;

// A dot that shows the icon of the content a recipe before it unlocked.
class LevelsProgressBarContentItem : public LevelsProgressBarItem {
public:
    void Initialize(engine::Sprite* sprite);

    engine::Ref<engine::Image> iconImage;
};

// A label with an achieve animation, for a strip's goal.
class LevelsProgressBarTarget : public engine::Component {
public:
    void Initialize(const std::string& labelText);
    void PlayAchieveAnimation();

    engine::Ref<MTweens::MTweenAnimation> achieveAnimation;
    engine::Ref<engine::Text> label;
};

// A strip over the days before the last of the current four-day block:
// one dot per order, the current one marked, the content unlocked on the
// way as icon dots, the current hub's icon and, when the day after the
// shown ones is a boss day, that boss's icon.
class LevelsProgressBar : public engine::Component {
public:
    static constexpr int DaysCount = 4;

    struct IconInfo {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> image;
    };

    void Initialize();
    // Plays the strip in, then the current dot to Passed and the next to
    // ReadyToPass. Nothing when the current order has no dot.
    void Show();
    void Hide();
    MTweens::MTweenAnimation* ShowAnimation() const { return showAnimation.Get(); }

    const std::vector<engine::Ref<LevelsProgressBarItem>>& Items() const { return items; }
    // -1 when the current order lies in the removed last day.
    int CurrentRecipeIndex() const { return currentRecipeIndex; }

    // The icon of the first content item of a kind; none until the content
    // road has its items, and then every dot is a plain one.
    std::function<engine::Sprite*(ContentItem::ContentItemType)> findContentIcon;

    // Authored.
    engine::Ref<LevelsProgressBarItem> itemTemplate;
    engine::Ref<LevelsProgressBarContentItem> contentItemTemplate;
    engine::Ref<engine::HorizontalLayoutGroup> itemsLayoutGroup;
    float distanceBetweenItems = 75.0f;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    std::optional<IconInfo> currentHubIconInfo;
    std::optional<IconInfo> nextBossIconInfo;

protected:
    std::vector<engine::Ref<LevelsProgressBarItem>> items;
    std::vector<std::shared_ptr<IRecipe>> recipes;
    int currentRecipeIndex = 0;

private:
    void CreateItems(const std::vector<std::shared_ptr<IRecipe>>& shown);
    LevelsProgressBarItem* CreateItem();
    LevelsProgressBarContentItem* CreateContentItem(engine::Sprite* sprite);
    void SetLayoutWidth(float width);
    void UpdateCurrentHubIcon();
    void UpdateNextBossIcon(const IRecipeDaySet* daySet);
    LevelsProgressBarItem* ItemAt(int index) const;
};

}  // namespace kitchen
