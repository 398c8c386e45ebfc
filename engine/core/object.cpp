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

// Objects and components come and go by the thousand (a podium's cooks are
// some two thousand, made in one frame): a freed one's block goes on a free
// list of its size for the next one of that size, and fresh blocks are cut
// from slabs. Made on one thread; never given back. The address-checked build
// takes each from the heap, so it still sees every object's lifetime.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kGrain = 16, kLargestPooled = 1024, kSlabBytes = 32 * 1024;
struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* g_freeBlocks[kLargestPooled / kGrain] = {};

void* TakeBlock(std::size_t slot) {
    FreeBlock*& head = g_freeBlocks[slot];
    if (!head) {
        const std::size_t bytes = (slot + 1) * kGrain, count = kSlabBytes / bytes;
        char* slab = static_cast<char*>(::operator new(count * bytes));
        for (std::size_t i = count; i-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(slab + i * bytes);
            block->next = head;
            head = block;
        }
    }
    FreeBlock* block = head;
    head = block->next;
    return block;
}
}  // namespace

void* Object::operator new(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargestPooled) return ::operator new(size);
    return TakeBlock((size - 1) / kGrain);
}

void Object::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kPooled || size == 0 || size > kLargestPooled) {
        ::operator delete(p);
        return;
    }
    FreeBlock*& head = g_freeBlocks[(size - 1) / kGrain];
    auto* block = static_cast<FreeBlock*>(p);
    block->next = head;
    head = block;
}

Object::Object() : id_(g_nextId++), life_(NewLifeToken()) {}
// A copy is a new object: new identity and liveness, same name.
Object::Object(const Object& other) : name_(other.name_), id_(g_nextId++), life_(NewLifeToken()) {}
Object::~Object() = default;

}  // namespace engine
