#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/time.h"
#include "engine/util/random.h"
#include "foundation/pools/pool_interfaces.h"

namespace kitchen::OstrelPoolManager {

namespace detail {
// The demangled name of a type with its namespaces.
std::string FullTypeName(const std::type_info& type);
// Seconds of pool time: scaled game time, so trimming waits while the game
// is paused.
double PoolClock();
// The whole trimming steps earned by elapsed seconds at this speed; never
// negative, and capped rather than overflowing.
int TrimSteps(double elapsed, float speed);
// "[identifier] (count items) message", when debug is on.
void PoolLog(bool debug, const std::string& identifier, int count, const std::string& message);
// The same form as a warning, whatever the debug switch.
void PoolWarning(const std::string& identifier, int count, const std::string& message);
}  // namespace detail

// A pool of plain objects of type T, made with T's parameterless
// constructor; dropping an object destroys it. Hand-outs are shared.
template <class T>
class Pool : public IPool, public std::enable_shared_from_this<Pool<T>> {
public:
    // Settings none means the default settings; prewarmed pools are filled
    // here.
    static std::shared_ptr<Pool> Create(const PoolSettings* settings = nullptr) {
        std::shared_ptr<Pool> pool(new Pool(settings));
        if (pool->settings_.prewarm) pool->Reset();
        return pool;
    }

    const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(const std::string& identifier) override {
        if (identifier != identifier_) identifier_ = identifier;
    }
    const PoolSettings& Settings() const override { return settings_; }
    const std::type_info& Type() const { return typeid(T); }
    int Count() const override { return static_cast<int>(_objects.size()); }

    // The oldest idle object, a new one when the pool is empty and may
    // create, else none.
    std::shared_ptr<T> Pop() {
        std::shared_ptr<T> item;
        if (!_objects.empty()) {
            item = _objects.front();
            _objects.erase(_objects.begin());
        } else if (settings_.autoCreate) {
            Log("Auto create item");
            item = CreateItem();
        }
        if (item) {
            if constexpr (std::is_base_of_v<IPoolable, T>) static_cast<IPoolable&>(*item).OnAfterPop();
            Log("Pop");
        }
        return item;
    }

    // Takes an object back; none, and an object that is already idle here,
    // are ignored.
    void Push(std::shared_ptr<T> item) {
        if (!item) return;
        if (std::find(_objects.begin(), _objects.end(), item) != _objects.end()) {
            detail::PoolWarning(identifier_, Count(), "Push ignored: already in the pool");
            return;
        }
        Log("Push");
        if constexpr (std::is_base_of_v<IPoolable, T>) static_cast<IPoolable&>(*item).OnBeforePush();
        _objects.push_back(std::move(item));
    }

    void Clear() override {
        Log("Clear");
        _objects.clear();
    }

    void Reset() override {
        while (Count() < settings_.minItems) _objects.push_back(CreateItem());
        while (Count() > settings_.threshold) _objects.erase(_objects.begin());
        Log("Prewarm/Reset");
    }

    void Trim() override {
        const double clock = detail::PoolClock();
        _deltaTime += clock - _lastTime;
        _lastTime = clock;
        if (!(settings_.speed > 0.0f)) {
            _deltaTime = 0.0;
            return;
        }
        const int steps = detail::TrimSteps(_deltaTime, settings_.speed);
        _deltaTime -= static_cast<double>(steps) * settings_.speed;
        if (Count() > settings_.threshold) {
            for (int i = std::min(steps, Count() - settings_.threshold); i > 0; --i) {
                Log("Threshold exceeded: Deleting item");
                _objects.erase(_objects.begin());
            }
        } else if (Count() < settings_.minItems) {
            for (int i = std::min(steps, settings_.minItems - Count()); i > 0; --i) {
                Log("Below MinItems: Adding item");
                _objects.push_back(CreateItem());
            }
        }
    }

private:
    explicit Pool(const PoolSettings* settings)
        : identifier_(detail::FullTypeName(typeid(T))), settings_(settings ? *settings : PoolSettings()) {
        _lastTime = detail::PoolClock() + engine::Random::Range(0.0f, settings_.speed);
    }

    std::shared_ptr<T> CreateItem() {
        auto item = std::make_shared<T>();
        if constexpr (std::is_base_of_v<ITypePoolable<T>, T>)
            static_cast<ITypePoolable<T>&>(*item).Initialize(this);
        return item;
    }

    void Log(const std::string& message) const {
        detail::PoolLog(settings_._debug, identifier_, Count(), message);
    }

    std::vector<std::shared_ptr<T>> _objects;
    double _lastTime = 0.0;
    double _deltaTime = 0.0;
    std::string identifier_;
    PoolSettings settings_;
};

}  // namespace kitchen::OstrelPoolManager
