#pragma once
// Memory blocks kept for reuse once freed, by size rounded up to 64 bytes, so what is made and ended
// again and again (the frames of sequences) costs no allocation once the pool holds as many as were
// ever in use at once. Each thread keeps its own blocks; bigger ones come from the heap and go back
// to it. Under AddressSanitizer nothing is kept, so a block used after it is freed is still caught.

#include <cstddef>

namespace engine::BlockPool {

void* Allocate(std::size_t size);
// `size` is the one the block was allocated with.
void Free(void* block, std::size_t size) noexcept;

}  // namespace engine::BlockPool
