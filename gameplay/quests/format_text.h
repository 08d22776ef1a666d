#pragma once
// Designer texts with numbered placeholders ("Reach checkpoint {0}",
// "Punch {0}/{1}"), filled with counts. A text whose placeholders cannot be
// filled (a stray brace, a number past the values given) is logged once per
// call and shown as it stands, so a typo in a data asset never stops a game.

#include <string>
#include <string_view>

namespace gameplay {

std::string FormatCounts(std::string_view format, int a, int b);
std::string FormatCounts(std::string_view format, int a, int b, int c);

}  // namespace gameplay
