#pragma once

#include <vector>

#include "core/recipes/day_event_type.h"
#include "core/recipes/recipe_stage.h"

namespace kitchen {

// The decorations one decoration stage may offer, over the decoration kinds
// of its dish.
template <class T>
class BaseDecorationRecipeStage : public RecipeStage {
public:
    // The lists that replace the pools on the days of one event.
    struct EventDecorationsInfo {
        DayEventType eventType = DayEventType::None;
        std::vector<T> defaultDecorationTypes;
        std::vector<T> premiumDecorationTypes;

        ENGINE_JSON_RECORD(EventDecorationsInfo, eventType, defaultDecorationTypes, premiumDecorationTypes)
    };

    std::vector<T> decorationTypes;
    std::vector<T> randomDecorationTypes;
    int randomDecorationCount = 0;
    std::vector<T> randomPremiumDecorationTypes;
    bool useSpecialDecorationsAtEvent = false;
    std::vector<EventDecorationsInfo> eventDecorationsInfos;
    RECIPE_STAGE_FIELDS(RecipeStage, decorationTypes, randomDecorationTypes, randomDecorationCount,
                        randomPremiumDecorationTypes, useSpecialDecorationsAtEvent, eventDecorationsInfos)
};

}  // namespace kitchen
