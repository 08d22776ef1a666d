#pragma once
// The body slots a gear can occupy.

namespace tmpl {

enum class CubraSlotType { HAND_RIGHT = 0, HEAD = 1, BODY = 2, HAND_LEFT = 3 };

}  // namespace tmpl
