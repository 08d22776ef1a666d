#pragma once
// How the shared constants show a toast although the toast service sits
// above them. The toast service fills Show when its instance is created;
// what it leaves there shows the text on the live toast service and drops
// it when there is none. Before any toast service was created Show is
// empty and a text is dropped as well.

#include <string_view>

namespace frame {

struct ToastSlot {
  static inline void (*Show)(std::string_view text) = nullptr;
};

}  // namespace frame
