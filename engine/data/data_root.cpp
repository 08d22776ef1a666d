#include "engine/data/data_root.h"

#include <array>
#include <system_error>

namespace engine {

namespace {

bool HoldsGameData(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / "minigames" / "minigame_list.json", ec);
}

}  // namespace

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path();
}

std::string FindDataRoot(const std::filesystem::path& start) {
  // Deep enough for build/<preset>/tests/<layer>/<program>.
  constexpr int kLevelsUp = 6;
  std::filesystem::path dir = start;
  for (int level = 0; level <= kLevelsUp && !dir.empty(); ++level) {
    for (const std::filesystem::path& candidate :
         std::array{dir / "data", dir / "share" / "minigame-hub" / "data"}) {
      if (HoldsGameData(candidate)) return candidate.lexically_normal().string();
    }
    if (dir == dir.parent_path()) break;
    dir = dir.parent_path();
  }
  return "data";
}

const std::string& DefaultDataRoot() {
  static const std::string root = FindDataRoot(ExecutableDir());
  return root;
}

}  // namespace engine
