#pragma once

#include <memory>
#include <vector>

#include "engine/ui/ui_vertex.h"
#include "engine/util/math.h"
#include "foundation/pools/pool.h"

namespace kitchen::OstrelPoolManager {

// A growable list that a Pool of itself hands out and takes back emptied.
template <class E>
class PoolableList : public std::vector<E>,
                     public IPoolable,
                     public ITypePoolable<PoolableList<E>>,
                     public std::enable_shared_from_this<PoolableList<E>> {
public:
    using std::vector<E>::vector;

    void OnBeforePush() override { this->clear(); }
    void OnAfterPop() override {}

    // Never set: the pool is kept in _cachedPool.
    Pool<PoolableList>* CurrentPool() const override { return nullptr; }
    void Initialize(Pool<PoolableList>* pool) override {
        _cachedPool = pool ? pool->weak_from_this() : std::weak_ptr<Pool<PoolableList>>();
    }
    // Back into the pool that made it, while that pool lives; only a list
    // held through a shared handle can go back.
    void ReturnToPool() override {
        auto pool = _cachedPool.lock();
        auto self = this->weak_from_this().lock();
        if (pool && self) pool->Push(std::move(self));
    }

private:
    std::weak_ptr<Pool<PoolableList>> _cachedPool;
};

using PoolableBoolList = PoolableList<bool>;
using PoolableIntList = PoolableList<int>;
using PoolableFloatList = PoolableList<float>;
using PoolableColor32List = PoolableList<engine::Color32>;
using PoolableColorList = PoolableList<engine::Color>;
using PoolableVector2List = PoolableList<engine::Vector2>;
using PoolableVector3List = PoolableList<engine::Vector3>;
using PoolableVector4List = PoolableList<engine::Vector4>;

}  // namespace kitchen::OstrelPoolManager
