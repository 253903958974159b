#include "engine/block_pool.h"

#include <array>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define IDLETHROW_KEEP_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define IDLETHROW_KEEP_BLOCKS 0
#endif
#endif
#ifndef IDLETHROW_KEEP_BLOCKS
#define IDLETHROW_KEEP_BLOCKS 1
#endif

namespace engine::BlockPool {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kSizes = 32;  // blocks of up to 2 KB are kept

struct FreeBlock {
    FreeBlock* next;
};

// Blocks freed once the thread's lists are gone (by objects destroyed after them) go back to the heap.
thread_local bool listsClosed = false;

// The free blocks of one thread, one list per rounded size; freed with the thread.
struct Lists {
    std::array<FreeBlock*, kSizes> heads{};

    ~Lists() {
        listsClosed = true;
        for (FreeBlock* head : heads) {
            while (head) ::operator delete(std::exchange(head, head->next));
        }
    }
};

thread_local Lists lists;

bool Kept(std::size_t size) {
    return IDLETHROW_KEEP_BLOCKS && size > 0 && size <= kGrain * kSizes && !listsClosed;
}

std::size_t SizeIndex(std::size_t size) {
    return (size - 1) / kGrain;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (!Kept(size)) return ::operator new(size);
    const std::size_t index = SizeIndex(size);
    if (FreeBlock* block = lists.heads[index]) {
        lists.heads[index] = block->next;
        return block;
    }
    return ::operator new((index + 1) * kGrain);
}

void Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (!Kept(size)) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = SizeIndex(size);
    lists.heads[index] = ::new (block) FreeBlock{lists.heads[index]};
}

}  // namespace engine::BlockPool
