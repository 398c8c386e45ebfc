#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/math.h"
#include "foundation/feedback/feedback.h"
#include "foundation/pools/template_pool.h"
#include "foundation/ui/widgets/i_currency_collect_effect.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// Icons that burst from a point of the screen and fly into a counter's
// icon, each adding its share of the collected value as it lands; the last
// one adds what is left, so the counter gains exactly the value. Several
// collections may fly at once.
class UICollectEffect : public engine::Component, public ICurrencyCollectEffect {
public:
    engine::Ref<UIValueCounter> counter;
    engine::Ref<engine::GameObject> objectsTemplate;
    // Drawn per icon: its first speed, how fast that speed decays, and its
    // flight time.
    MinMaxFloat velocity;
    MinMaxFloat velocityDamping;
    MinMaxFloat collectDuration;
    // Flight progress 0..1 to the share of the remaining way covered each frame.
    engine::AnimationCurve collectVelocityCurve;
    MinMaxFloat collectDelay;
    // Gap between the appearance of successive icons.
    MinMaxFloat createNewGemDelay;
    int32_t maxCount = 30;
    Feedback collectFeedback;
    // What Play collects.
    int32_t count = 10;
    int32_t resultValue = 10;

    // Flies min(count, maxCount) icons worth resultValue in all from
    // position into the counter, then calls onFinisCallback; a count of 0 or
    // less calls it at once.
    void Collect(int count, int resultValue, const engine::Vector3& position,
                 std::function<void()> onFinisCallback) override;
    engine::Vector3 EffectPosition() const override;
    // Collects count and resultValue from the effect's own position.
    void Play();

    // Icons in flight.
    int FlyingCount() const;
    OstrelPoolManager::TemplatePool* ObjectsPool() const { return _objectsPool.Get(); }

protected:
    void Start() override;

private:
    // The running values of one collection.
    struct Collection {
        int n = 0;
        int arrived = 0;
        int remaining = 0;
        double share = 0.0;
        std::function<void()> onFinish;
    };

    void Spawn(std::shared_ptr<Collection> collection, engine::Vector3 start);
    engine::Routine Fly(engine::Ref<engine::GameObject> icon, engine::Vector3 direction, engine::Vector3 destination,
                        std::shared_ptr<Collection> collection);
    void Arrive(engine::GameObject* icon, Collection& collection);

    std::vector<engine::Ref<engine::GameObject>> _objects;
    engine::Ref<OstrelPoolManager::TemplatePool> _objectsPool;
};

}  // namespace kitchen
