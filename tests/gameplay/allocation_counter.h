#pragma once
// Counts the heap allocations made through operator new on this thread
// while a counter lives, for tests of code that must not allocate. The
// gameplay test program replaces the global operator new (forwarding to
// malloc) to count.

namespace gameplay::testing {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  long count() const;

 private:
  long start_;
};

}  // namespace gameplay::testing
