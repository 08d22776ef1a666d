/*
 * Turns the command line into a HubOptions in one pass over argv, checking each value as it is
 * read. Rules that span two options wait until the loop has ended, because options may come in any
 * order. Problems travel back as returned text, which main prints before it exits with code 2; the
 * first one found ends the parse. The frame arithmetic here has to agree with the loop limits main
 * computes from the same fields.
 */
#include "app/hub_options.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Accepts text only if the number uses up all of it: from_chars stops at the first character it
// cannot use, so "12x" parses as 12 but leaves ptr at the x and is refused. Leading spaces and a
// plus sign are refused too, and a number outside T's range comes back as an error in ec.
template <typename T>
bool ReadWhole(std::string_view text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Whether seconds of game time give a count of frames that fits a long,
// times scale (a screenshot run steps up to ten times as many frames).
bool FramesFit(double seconds, double scale) {
  // Mirrors main's limit for a screenshot run: with --at 2 and scale 10 this is 120 * 10 + 600 =
  // 1800 frames.
  const double frames = std::ceil(seconds / kHubFrameSeconds) * scale + 600;
  // Strictly less, because the largest 64-bit long rounds up to 2^63 as a double, which no longer
  // fits when main casts back to long.
  return std::isfinite(frames) && frames < static_cast<double>(std::numeric_limits<long>::max());
}

}  // namespace

const char* HubUsage() {
  return "usage: hub [options]\n"
         "Runs the mini-game hub from its boot scene, in a window when a display is there.\n"
         "\n"
         "  --headless          run without a window (also the case without a display)\n"
         "  --seconds S         run S seconds of frames (1/60 s each) as fast as possible, then "
         "stop\n"
         "  --frames N          run N frames, then stop\n"
         "  --realtime          pace the frames in real time (always so without a limit)\n"
         "  --seed N            seed of the game's and the device stand-ins' random draws\n"
         "  --profile DIR       folder of the preferences and device files\n"
         "                      (default: the user's data folder)\n"
         "  --device FILE       device stand-in configuration (default: "
         "data/device/device_config.json)\n"
         "  --data DIR          folder of the data assets (default: the repository's data/)\n"
         "  --script FILE       commands to play, one a line: at <seconds> <command>\n"
         "                      tap <path or label> | key <name> | hold <key> <s> |\n"
         "                      joystick <x> <y> <s> | drag <dx> <dy> <s> | online | offline |\n"
         "                      background | foreground | quit\n"
         "  --trace             one line per event on standard output:\n"
         "                      <seconds> scene|popup|toast|analytics|ad|notification|timescale|"
         "game ...\n"
         "  --dump-ui           at the end, print the visible UI (widget path, text, state)\n"
         "  --play NAME         boot as a player's start does, then open the mini-game whose\n"
         "                      scene is NAME as a tap on its tile would (hidden ones too)\n"
         "  --scene NAME        start in a registered scene instead of the boot scene\n"
         "  --screenshot FILE   write the frame at --at S seconds of game time (default 0) as a\n"
         "                      PNG and stop; needs no display, not with --headless\n"
         "  --help              this text\n";
}

// On an error, out keeps whatever was stored before it. A repeated option overwrites its earlier
// value, and --help does not end the parse, so a bad option after it is still reported.
std::optional<std::string> ParseHubOptions(int argc, char** argv, HubOptions& out) {
  namespace fs = std::filesystem;
  // Needed because out.at is 0 by default, so an explicit "--at 0" would otherwise look like no
  // --at.
  bool atGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i onto the value, so the loop does not read it again as an option. The next argument
    // is taken whatever it looks like, leading dashes included.
    auto value = [&](std::string_view& v) -> bool {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--realtime") {
      out.realtime = true;
    } else if (arg == "--trace") {
      out.trace = true;
    } else if (arg == "--dump-ui") {
      out.dumpUi = true;
    } else if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--scene") {
      // An empty name is refused because an empty string in HubOptions means the option was not
      // given.
      if (!value(v) || v.empty()) return "--scene needs a scene name";
      out.scene = v;
    } else if (arg == "--play") {
      if (!value(v) || v.empty()) return "--play needs a mini-game's scene name";
      out.play = v;
    } else if (arg == "--screenshot") {
      if (!value(v) || v.empty()) return "--screenshot needs a file";
      out.screenshot = v;
    } else if (arg == "--at") {
      if (!value(v)) return "--at needs seconds of game time";
      auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out.at);
      // from_chars also reads "inf" and "nan"; nan would pass the test for negative numbers, so
      // isfinite has to catch it.
      if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(out.at) || out.at < 0) {
        return "--at needs seconds of game time of at least 0, got \"" + std::string(v) + "\"";
      }
      if (!FramesFit(out.at, 10)) return "--at " + std::string(v) + " is too far in the game";
      atGiven = true;
    } else if (arg == "--seconds") {
      double s = 0;
      if (!value(v)) return "--seconds needs a number of seconds";
      auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
      if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(s) || s < 0) {
        return "--seconds needs a number of seconds of at least 0, got \"" + std::string(v) + "\"";
      }
      if (!FramesFit(s, 1))
        return "--seconds " + std::string(v) + " is more frames than a run can count";
      // Given together with --frames, this one decides: main overwrites the frame limit with it.
      out.seconds = s;
    } else if (arg == "--frames") {
      long n = 0;
      // Zero is valid and gives a run that steps no frames.
      if (!value(v) || !ReadWhole(v, n) || n < 0) {
        return "--frames needs a whole number from 0 to " +
               std::to_string(std::numeric_limits<long>::max());
      }
      out.frames = n;
    } else if (arg == "--seed") {
      std::uint32_t n = 0;
      // The unsigned type makes from_chars refuse a minus sign, and 4294967296 fails as out of
      // range.
      if (!value(v) || !ReadWhole(v, n)) return "--seed needs a whole number from 0 to 4294967295";
      out.seed = n;
    } else if (arg == "--profile") {
      if (!value(v) || v.empty()) return "--profile needs a folder";
      out.profile = v;
      std::error_code ec;
      fs::create_directories(out.profile, ec);
      // Tests the result instead of what create_directories returns, which is false for a folder
      // that already existed.
      if (!fs::is_directory(out.profile, ec)) {
        return "--profile: cannot use \"" + out.profile + "\" as a folder";
      }
    } else if (arg == "--device") {
      if (!value(v) || v.empty()) return "--device needs a file";
      out.device = v;
      if (!fs::is_regular_file(out.device)) return "--device: no such file \"" + out.device + "\"";
    } else if (arg == "--data") {
      if (!value(v) || v.empty()) return "--data needs a folder";
      out.data = v;
      if (!fs::is_directory(out.data)) return "--data: no such folder \"" + out.data + "\"";
    } else if (arg == "--script") {
      if (!value(v) || v.empty()) return "--script needs a file";
      out.script = v;
      if (!fs::is_regular_file(out.script)) return "--script: no such file \"" + out.script + "\"";
    } else {
      return "unknown option \"" + std::string(arg) + "\"";
    }
  }
  if (!out.play.empty() && !out.scene.empty()) {
    return "--play boots the game and --scene skips the boot: give one of them";
  }
  if (atGiven && out.screenshot.empty()) return "--at goes with --screenshot FILE";
  if (!out.screenshot.empty() && out.headless) {
    return "--screenshot draws the game; it cannot be --headless";
  }
  return std::nullopt;
}
