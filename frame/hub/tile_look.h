#pragma once
// How a home-screen tile stands for its game until the game has icon art:
// a colour of its own and the initials of its name. Both come from the name
// alone, so a game keeps its look when the list is reordered.

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace frame {

// One of a dozen distinct colours (none close to the tile's own blue),
// picked by a hash of the name.
engine::Color TileColor(std::string_view gameName);

// Up to two initials: the first characters of the first two words that
// start with a capital or a digit ("Tsunami Run" -> "TR", "Escape the Logs"
// -> "EL"); a single word gives its first letter, or up to two leading
// digits ("67"). Empty for a name without letters or digits.
std::string TileInitials(std::string_view gameName);

}  // namespace frame
