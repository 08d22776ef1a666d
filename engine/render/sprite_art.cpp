/*
 * Turns a sprite name into the path of its PNG under the data root, or an empty string.
 */
#include "engine/render/sprite_art.h"

#include <filesystem>
#include <system_error>

#include "engine/data/data_assets.h"

namespace engine {

std::string FindSpriteArt(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.find("..") != std::string_view::npos) {
    return {};
  }
  std::filesystem::path path = std::filesystem::path(DataAssets::Root()) /
                               std::string(kSpriteArtFolder) / (std::string(name) + ".png");
  std::error_code error;
  // The error_code overload reports a failed lookup without throwing, so it simply counts as no
  // art.
  if (!std::filesystem::is_regular_file(path, error)) return {};
  return path.string();
}

}  // namespace engine
