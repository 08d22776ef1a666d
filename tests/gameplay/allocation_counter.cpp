#include "tests/gameplay/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;
thread_local int counters = 0;

void* Allocate(std::size_t size) {
  if (counters > 0) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateNoThrow(std::size_t size) noexcept {
  if (counters > 0) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Every plain form is replaced together, so that what one form allocates
// another frees (the sanitizers check that new and delete match). The
// aligned forms stay the library's, matched among themselves.
void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace gameplay::testing {

AllocationCounter::AllocationCounter() : start_(allocations) {
  ++counters;
}
AllocationCounter::~AllocationCounter() {
  --counters;
}
long AllocationCounter::count() const {
  return allocations - start_;
}

}  // namespace gameplay::testing
