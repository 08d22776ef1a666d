#pragma once
// The options of the hub executable.

#include <cstdint>
#include <optional>
#include <string>

// The run's frame: every frame advances the game clock by this much.
inline constexpr double kHubFrameSeconds = 1.0 / 60.0;

struct HubOptions {
  bool headless = false;          // no window even when a display is there
  std::optional<double> seconds;  // run this many seconds of frames, then stop
  std::optional<long> frames;     // or this many frames
  bool realtime = false;          // pace frames in real time (always without a limit)
  std::optional<std::uint32_t> seed;
  std::string profile;  // preferences and device files
  std::string device;   // device stand-in configuration
  std::string data;     // data assets
  std::string script;
  bool trace = false;
  bool dumpUi = false;
  bool help = false;
  std::string scene;                 // start here instead of the boot scene
  std::string play;                  // boot, then open the mini-game of this scene
  std::string screenshot;            // write the frame at `at` as a PNG, then stop
  double at = 0.0;                   // game seconds of the screenshot
};

// Reads argv into out; the error text when an option is unknown, lacks its
// value, has a bad value, names a file or folder that does not exist, or
// does not go with another option.
std::optional<std::string> ParseHubOptions(int argc, char** argv, HubOptions& out);
const char* HubUsage();
