#pragma once
// Calls a copy of a callback, so that the callback may replace or clear the
// listener it came from while it runs. An empty callback is skipped.

#include <utility>

namespace device {

template <typename F, typename... Args>
void Notify(F callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace device
