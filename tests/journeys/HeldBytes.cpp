#include "journeys/HeldBytes.h"

#include <cstddef>

// A sanitizer replaces the allocator and counts for itself.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KOVALT_HEAP_COUNTED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KOVALT_HEAP_COUNTED 1
#endif
#endif

#ifdef KOVALT_HEAP_COUNTED

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::int64_t heldBytes() {
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}

#else

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The allocator's own figures count the blocks that it keeps for reuse in each thread, which come and go with the
// timing; so this counts what passes through operator new, which is where the client and the servers allocate.
// The array and non-throwing forms lead to these.
namespace {

std::atomic<std::int64_t> held{0};

void* hold(void* block) {
    if (!block) throw std::bad_alloc();
    held.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    return block;
}

void release(void* block) noexcept {
    if (!block) return;
    held.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    return hold(std::malloc(size == 0 ? 1 : size));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    return hold(std::aligned_alloc(align, (size + align - 1) / align * align));
}

void operator delete(void* block) noexcept {
    release(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    release(block);
}

void operator delete(void* block, std::size_t) noexcept {
    release(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    release(block);
}

std::int64_t heldBytes() {
    return held.load(std::memory_order_relaxed);
}

#endif
