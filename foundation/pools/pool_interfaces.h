#pragma once

#include <string>

#include "foundation/pools/pool_settings.h"

namespace kitchen::OstrelPoolManager {

// A pool of idle objects under an identifier.
class IPool {
public:
    virtual ~IPool() = default;
    virtual const std::string& Identifier() const = 0;
    virtual void SetIdentifier(const std::string& identifier) = 0;
    virtual const PoolSettings& Settings() const = 0;
    // Destroys every idle object.
    virtual void Clear() = 0;
    // Fills up to the minimum, then trims down to the threshold, at once.
    virtual void Reset() = 0;
    // One trimming round: at most the steps earned since the last round.
    virtual void Trim() = 0;
    // Idle objects.
    virtual int Count() const = 0;
};

// Told when it goes back into a pool and when it comes out.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnBeforePush() = 0;
    virtual void OnAfterPop() = 0;
};

// A component that knows how to give its object back.
class IPoolableComponent {
public:
    virtual ~IPoolableComponent() = default;
    virtual void ReturnToPool() = 0;
};

// A component told which pool made it.
template <class TPool>
class IConcretePoolableComponent {
public:
    virtual ~IConcretePoolableComponent() = default;
    virtual void Initialize(TPool* pool) = 0;
};

template <class T>
class Pool;

// A plain object told which pool made it.
template <class T>
class ITypePoolable {
public:
    virtual ~ITypePoolable() = default;
    virtual Pool<T>* CurrentPool() const = 0;
    virtual void Initialize(Pool<T>* pool) = 0;
    virtual void ReturnToPool() = 0;
};

}  // namespace kitchen::OstrelPoolManager
