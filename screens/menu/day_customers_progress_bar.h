#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/menu/levels_progress_bar_item.h"

namespace kitchen {

// The order screen's strip of the day: one dot per recipe of the current
// day and the day number. Right after a level result it plays the step from
// the order just served to the next one; on the day's last order it plays
// the box.
class DayCustomersProgressBar : public engine::Component {
public:
    // Set by the level result as it shows; the next Initialize consumes it.
    static inline bool AnimateCustomersProgression = false;

    // Builds the dots of the current day anew and plays the bar in.
    void Initialize();
    // Plays the bar out.
    void Hide();
    engine::Image* Back() const { return back.Get(); }

    void CreateItems(int count);
    LevelsProgressBarItem* CreateItem();
    // The row's width, its height kept.
    void SetLayoutWidth(float width);

    const std::vector<engine::Ref<LevelsProgressBarItem>>& Items() const { return items; }
    int RecipesCount() const { return recipesCount; }
    int CurrentRecipeIndex() const { return currentRecipeIndex; }

    // Authored.
    engine::Ref<LevelsProgressBarItem> itemTemplate;
    engine::Ref<engine::HorizontalLayoutGroup> itemsLayoutGroup;
    float distanceBetweenItems = 75.0f;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<engine::Text> dayNumberLabel;
    engine::Ref<engine::Image> back;
    engine::Ref<MTweens::MTweenAnimation> boxAnimation;

protected:
    std::vector<engine::Ref<LevelsProgressBarItem>> items;
    int recipesCount = 0;
    int currentRecipeIndex = 0;

private:
    void DestroyItems();
    LevelsProgressBarItem* ItemAt(int index) const;
    void OnShownStep();
    void OnShownBox(bool lastOfDay);
};

}  // namespace kitchen
