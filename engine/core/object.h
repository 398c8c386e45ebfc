#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Object;
class CloneContext;

namespace detail {
// Collects the handles copied while a template is cloned so they can be
// pointed at the clone's own objects afterwards.
class RefBase;
void RegisterClonedRef(RefBase* ref);
bool CloneInProgress();
}  // namespace detail

// Anything with an identity that can be destroyed: scene objects, components,
// settings assets. Holders keep Ref<T>, never raw pointers across frames.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

    // Objects come from free lists per size (see object.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

    const std::string& GetName() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int64_t GetInstanceID() const { return id_; }

    // True once destroyed (or queued for destruction at the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

    // The liveness token handed to Ref<T>; reset when the object dies.
    std::weak_ptr<void> LifeToken() const { return life_; }

protected:
    void KillLifeToken() { life_.reset(); }
    void MarkDestroyRequested() { destroyRequested_ = true; }

private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    int64_t id_;
    std::shared_ptr<int> life_;
    bool destroyRequested_ = false;
};

namespace detail {
class RefBase {
public:
    Object* RawObject() const { return obj_; }
    bool Alive() const { return obj_ != nullptr && !life_.expired(); }

protected:
    RefBase() = default;
    explicit RefBase(Object* obj) : obj_(obj), life_(obj ? obj->LifeToken() : std::weak_ptr<void>()) {}
    RefBase(const RefBase& o) : obj_(o.obj_), life_(o.life_) {
        if (obj_ && CloneInProgress()) RegisterClonedRef(this);
    }
    RefBase& operator=(const RefBase& o) = default;
    // Repoints this handle during a clone; typed handles re-derive their pointer.
    virtual void Retarget(Object* obj) {
        obj_ = obj;
        life_ = obj ? obj->LifeToken() : std::weak_ptr<void>();
    }
    virtual ~RefBase() = default;
    friend class ::engine::CloneContext;

    Object* obj_ = nullptr;
    std::weak_ptr<void> life_;
};
}  // namespace detail

// Weak handle to an engine object (or to an interface one implements).
// Reads as null once the object is destroyed.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Reads the object's liveness token, so p must still be in memory: alive, or destroyed since the
    // last end of frame (memory is freed there). A pointer that may have died before that is never
    // wrapped; hold a Ref from the start instead.
    Ref(T* p) : RefBase(ToObject(p)), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}
    Ref(const Ref& o) : RefBase(o), ptr_(o.ptr_) {}
    Ref& operator=(const Ref& o) {
        RefBase::operator=(o);
        ptr_ = o.ptr_;
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        obj_ = nullptr;
        ptr_ = nullptr;
        life_.reset();
        return *this;
    }

    T* Get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    static Object* ToObject(T* p) {
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<Object*>(const_cast<std::remove_const_t<T>*>(p));
        else
            return dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(p));
    }
    void Retarget(Object* obj) override {
        RefBase::Retarget(obj);
        ptr_ = obj ? dynamic_cast<T*>(obj) : nullptr;
        if (!ptr_) RefBase::Retarget(nullptr);
    }
    T* ptr_ = nullptr;
};

// True when the object behind the pointer is alive.
template <class T>
bool IsAlive(const Ref<T>& r) {
    return static_cast<bool>(r);
}

}  // namespace engine
