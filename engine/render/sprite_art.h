#pragma once
// Art for a sprite or texture named in the data: the PNG file
// "<data folder>/art/<name>.png", when it is there. Dropping a file in
// gives the name its picture without touching code; without one, the
// window keeps drawing the coloured stand-in. Names are plain file names:
// one with a path separator or "..", or an empty one, has no art.

#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kSpriteArtFolder = "art";

// The file's path, or empty when the name has no art.
std::string FindSpriteArt(std::string_view name);

}  // namespace engine
