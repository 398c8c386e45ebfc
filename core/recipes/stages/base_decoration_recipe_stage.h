#pragma once

#include <string>
#include <vector>

#include "core/recipes/day_event_type.h"
#include "core/recipes/recipe_stage.h"
#include "core/settings/game_settings.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace kitchen {

// The decorations one decoration stage may offer, over the decoration kinds
// of its dish: a fixed list, pools of defaults and premiums, and lists that
// replace the pools on the days of an event.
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

    // The fixed list when the pool is empty; else randomDecorationCount
    // entries drawn from the pool after seeding the engine's generator with
    // the decoration seed, so every read gives the same list. A count above
    // the pool's size draws the whole pool, with a warning.
    std::vector<T> DecorationTypes() const {
        if (randomDecorationTypes.empty()) return decorationTypes;
        engine::Random::InitState(GameSettings::Instance()->foodDecorationSeed);
        std::vector<T> pool = randomDecorationTypes;
        std::vector<T> result;
        if (randomDecorationCount > static_cast<int>(pool.size()))
            engine::Log::Warning("DecorationRecipeStage: randomDecorationCount " + std::to_string(randomDecorationCount) +
                                 " is more than the " + std::to_string(pool.size()) +
                                 " decorations of its pool; the whole pool is drawn");
        for (int i = 0; i < randomDecorationCount && !pool.empty(); ++i) {
            const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
            result.push_back(pool[static_cast<size_t>(index)]);
            pool.erase(pool.begin() + index);
        }
        return result;
    }

    // The first entry for the event, when event lists are in use.
    bool TryGetEventDecorationsInfo(DayEventType eventType, const EventDecorationsInfo*& info) const {
        info = nullptr;
        if (!useSpecialDecorationsAtEvent) return false;
        for (const EventDecorationsInfo& entry : eventDecorationsInfos)
            if (entry.eventType == eventType) {
                info = &entry;
                return true;
            }
        return false;
    }
    // The event's own defaults when it has some, else the pool.
    const std::vector<T>& GetDefaultDecorationTypes(DayEventType eventType) const {
        const EventDecorationsInfo* info = nullptr;
        if (TryGetEventDecorationsInfo(eventType, info) && !info->defaultDecorationTypes.empty())
            return info->defaultDecorationTypes;
        return randomDecorationTypes;
    }
    // The event's own premiums when it has some, else the premium pool.
    const std::vector<T>& GetPremiumDecorationTypes(DayEventType eventType) const {
        const EventDecorationsInfo* info = nullptr;
        if (TryGetEventDecorationsInfo(eventType, info) && !info->premiumDecorationTypes.empty())
            return info->premiumDecorationTypes;
        return randomPremiumDecorationTypes;
    }
};

}  // namespace kitchen
