#pragma once
// Memory blocks kept for reuse once freed, by size rounded up to 64 bytes, so what is made and ended
// again and again (objects, their components, the frames of sequences) costs no allocation once the
// pool holds as many as were ever in use at once. Each thread keeps its own blocks; bigger ones come
// from the heap and go back to it. Under AddressSanitizer nothing is kept, so a block used after it
// is freed is still caught.

#include <cstddef>
#include <new>

namespace engine::BlockPool {

// Aligned as operator new aligns.
void* Allocate(std::size_t size);
// `size` is the one the block was allocated with.
void Free(void* block, std::size_t size) noexcept;

// For the containers of what the pool serves.
template <class T>
struct Allocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
    template <class U>
    friend bool operator==(const Allocator&, const Allocator<U>&) noexcept {
        return true;
    }
};

}  // namespace engine::BlockPool
