#include "engine/core/object.h"

#include <cstddef>
#include <new>
#include <vector>

namespace engine {
namespace {
int64_t g_nextId = 1;

// Every object and component has a liveness token, and a podium's cooks make
// thousands in one frame: a token's block goes on a free list for the next
// one rather than back to the heap. Objects are made on one thread. The
// blocks are never given back (handles may outlive every static at exit).
template <class T>
struct TokenAllocator {
    using value_type = T;
    TokenAllocator() = default;
    template <class U>
    TokenAllocator(const TokenAllocator<U>&) {}

    T* allocate(std::size_t n) {
        static_assert(sizeof(T) >= sizeof(void*) && alignof(T) <= alignof(std::max_align_t));
        if (n == 1 && spare) {
            void* block = spare;
            spare = *static_cast<void**>(block);
            return static_cast<T*>(block);
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) {
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        *reinterpret_cast<void**>(p) = spare;
        spare = p;
    }
    template <class U>
    bool operator==(const TokenAllocator<U>&) const {
        return true;
    }

    static inline void* spare = nullptr;
};

std::shared_ptr<int> NewLifeToken() { return std::allocate_shared<int>(TokenAllocator<int>(), 0); }
}  // namespace

Object::Object() : id_(g_nextId++), life_(NewLifeToken()) {}
// A copy is a new object: new identity and liveness, same name.
Object::Object(const Object& other) : name_(other.name_), id_(g_nextId++), life_(NewLifeToken()) {}
Object::~Object() = default;

}  // namespace engine
