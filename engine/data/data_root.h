#pragma once
// Where the game's data folder is when nobody names one: beside the running
// program. An installed tree keeps it at <prefix>/share/minigame-hub/data
// next to <prefix>/bin/hub; a build tree finds the checkout's data/ a few
// folders above the program. A folder counts only if it holds the mini-game
// list, so an unrelated "data" folder on the way up is passed over.

#include <filesystem>
#include <string>

namespace engine {

// The folder of the running executable (empty if the system cannot say).
std::filesystem::path ExecutableDir();

// The data folder found from `start` (normally ExecutableDir()); "data" in
// the working folder when none is found.
std::string FindDataRoot(const std::filesystem::path& start);

// FindDataRoot(ExecutableDir()), found once. The game's data folder unless
// a run names another (DataAssets::SetRoot, $HUB_DATA_ASSETS); the device
// stand-ins' own files are always read from here.
const std::string& DefaultDataRoot();

}  // namespace engine
