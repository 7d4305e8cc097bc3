/*
 * Replaces the plain global forms of new and delete for the whole program, with malloc and free
 * beneath them. Each new passes through Allocate, which adds one to a shared counter, and a
 * benchmark takes the difference between two readings of it.
 */
#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Initialized at compile time, so allocations made by static constructors find it ready.
std::atomic<std::int64_t> allocations = 0;

void* Allocate(std::size_t size) noexcept {
  // The count orders no other memory, so relaxed is enough: no increment is lost between threads.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which AllocateOrThrow would take for a failure.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

std::int64_t DravikEngine::Bench::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

// Every plain form is replaced, so that none of them meets a sanitizer's own counterpart.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
