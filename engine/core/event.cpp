/*
 * Numbers the subscriptions of all events from one atomic counter, starting at 1 because 0 means
 * none.
 */
#include "engine/core/event.h"

#include <atomic>

namespace engine::detail {

std::uint64_t NextEventHandleId() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace engine::detail
