/*
 * Pays a collected value into a counter by way of flying icons. Collect sets one timer per icon,
 * Spawn creates the icon and starts its Fly coroutine, and Fly passes it to Arrive when the flight
 * ends. The icons of one call share a Collection that tracks landings and the value still owed, so
 * overlapping calls keep separate accounts.
 */
#include "foundation/ui/widgets/ui_collect_effect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

namespace {

// A vector too short to divide by becomes zero; (3, 4, 0) has length 5 and gives (0.6, 0.8, 0).
engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length <= 1e-5f ? engine::Vector3(0.0f) : v / length;
}

}  // namespace

void UICollectEffect::Start() {
    if (engine::GameObject* icon = objectsTemplate.Get())
        _objectsPool = OstrelPoolManager::PoolManager::Instance()->GetTemplatePool(icon->GetName(), {icon});
}

engine::Vector3 UICollectEffect::EffectPosition() const { return GetTransform()->GetPosition(); }

void UICollectEffect::Play() { Collect(count, resultValue, EffectPosition(), nullptr); }

int UICollectEffect::FlyingCount() const {
    // References to icons that are gone stay in the list until the next Spawn sweeps them out, so
    // they are left out of the count.
    return static_cast<int>(std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return o.Get(); }));
}

void UICollectEffect::Collect(int iconCount, int value, const engine::Vector3& position,
                              std::function<void()> onFinisCallback) {
    if (iconCount <= 0) {
        if (onFinisCallback) onFinisCallback();
        return;
    }
    if (!objectsTemplate || !counter) {
        // Nothing to fly or to fly into: the value still arrives.
        engine::Log::Error("UICollectEffect " + GetName() + " has no icon template or counter");
        if (UIValueCounter* target = counter.Get()) target->AddValue(value);
        if (onFinisCallback) onFinisCallback();
        return;
    }
    auto collection = std::make_shared<Collection>();
    collection->n = std::min(iconCount, static_cast<int>(maxCount));
    collection->remaining = value;
    collection->share = static_cast<double>(value) / collection->n;
    collection->onFinish = std::move(onFinisCallback);
    engine::Vector3 start = position;
    // Icons start at the effect's own depth whatever z the caller passed; Fly flattens the
    // destination the same way, which keeps the flight in one plane.
    start.z = GetTransform()->GetPosition().z;

    double at = 0.0;
    for (int i = 0; i < collection->n; ++i) {
        // Gaps add up and the first icon has none: gaps of 0.1 and 0.2 place three icons at 0, 0.1
        // and 0.3 seconds.
        if (i > 0) at += createNewGemDelay.Random();
        engine::Rx::Timer(at).Subscribe([this, collection, start] { Spawn(collection, start); }).AddTo(this);
    }
}

void UICollectEffect::Spawn(std::shared_ptr<Collection> collection, engine::Vector3 start) {
    engine::GameObject* icon = engine::Instantiate(objectsTemplate.Get(), GetTransform());
    if (!icon) return;
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(), [](const auto& o) { return !o.Get(); }),
                   _objects.end());
    _objects.emplace_back(icon);
    icon->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    // The push has unit length, so velocity alone sets the speed; a draw near zero gives no push,
    // and the icon moves by the curve alone.
    const engine::Vector3 direction = NormalizedOrZero(engine::Vector3(x, y, 0.0f));
    icon->GetTransform()->SetPosition(start + direction * 0.1f);
    UIValueCounter* target = counter.Get();
    engine::Transform* destination = nullptr;
    if (target) destination = target->ValueImage() ? target->ValueImage()->GetTransform() : target->GetTransform();
    // The end point is fixed here, so an icon does not follow a counter that moves later. Without
    // a counter it heads back to its start.
    const engine::Vector3 end = destination ? destination->GetPosition() : start;
    StartCoroutine(Fly(icon, direction, end, std::move(collection)));
}

// Each frame moves the icon by a fading push along direction, then pulls it toward destination by
// the share the curve gives.
engine::Routine UICollectEffect::Fly(engine::Ref<engine::GameObject> icon, engine::Vector3 direction,
                                     engine::Vector3 destination, std::shared_ptr<Collection> collection) {
    co_await engine::WaitForSeconds{collectDelay.Random()};
    const float duration = collectDuration.Random();
    float speed = velocity.Random();
    const float damping = velocityDamping.Random();
    destination.z = GetTransform()->GetPosition().z;
    float timer = 0.0f;
    // The icon may be destroyed while the coroutine waits, so the reference is tested again after
    // each wait.
    while (icon) {
        const float dt = engine::Time::DeltaTime();
        timer += dt;
        // The flight ends at 65% of the drawn duration at the latest, 0.65 s for a duration of 1.
        // A duration of 0 leaves here, before the division by it below.
        if (timer >= 0.65f * duration) break;
        engine::Transform* t = icon->GetTransform();
        // The clamp lets a long frame stop the push but not reverse it: with damping 5, a frame of
        // 0.1 s halves the speed and one of 0.2 s ends it.
        speed *= 1.0f - engine::math::Clamp01(dt * damping);
        engine::Vector3 position = t->GetPosition() + direction * speed * dt;
        position = engine::math::Lerp(position, destination,
                                      engine::math::Clamp01(collectVelocityCurve.Evaluate(timer / duration)));
        t->SetPosition(position);
        if (engine::math::Distance(position, destination) < 0.05f) break;
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* go = icon.Get()) {
        CommonUtility::SetObjectActive(go, false);
        Arrive(go, *collection);
    }
}

void UICollectEffect::Arrive(engine::GameObject* icon, Collection& collection) {
    ++collection.arrived;
    collectFeedback.Play();
    // Shares are rounded down and the last icon takes the rest: 10 over 4 icons is 2.5 each, so
    // three add 2 and the last adds 4.
    const int a = static_cast<int>(std::floor(collection.share));
    // Last means last to land, not last created, since random delays and durations let icons
    // overtake each other.
    const bool last = collection.arrived == collection.n;
    if (UIValueCounter* target = counter.Get()) target->AddValue(last ? collection.remaining : a);
    collection.remaining -= a;
    if (last) {
        if (UIValueCounter* target = counter.Get()) target->PlayCollectAnimation();
        if (collection.onFinish) collection.onFinish();
    }
    engine::Destroy(icon);
}

}  // namespace kitchen
