#pragma once
// A script of a session, one command a line:
//   at <seconds> <command>
// with the commands
//   tap <widget path or visible label>   (a path from a root, else a label)
//   key <name>            hold <key> <seconds>
//   joystick <x> <y> <seconds>            drag <dx> <dy> <seconds>
//   online   offline   background   foreground   quit
// Seconds are the run's clock (see SessionTrace). Key names: a to z, 0 to
// 9, space, return, escape, backspace, tab, up, down, left, right, f1 to
// f12, leftshift, rightshift, leftctrl, rightctrl, leftalt, rightalt (any
// case). Blank lines and lines starting with # are skipped. A malformed
// line is an error that names the line; nothing of such a script runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/math.h"

namespace frame {

struct ScriptCommand {
  enum class Kind { Tap, Key, Hold, Joystick, Drag, Online, Offline, Background, Foreground, Quit };
  double at = 0.0;
  int line = 0;
  Kind kind = Kind::Quit;
  std::string target;  // tap
  engine::KeyCode key = engine::KeyCode::None;
  engine::Vec2 vector{0.0f};
  float seconds = 0.0f;
};

class SessionScript {
 public:
  // source names the script in error messages ("demo.txt").
  static std::optional<SessionScript> Parse(std::string_view text, std::string_view source,
                                            std::string& error);
  static std::optional<SessionScript> Load(const std::string& path, std::string& error);
  static std::optional<engine::KeyCode> KeyFromName(std::string_view name);

  // Runs the commands due by run time now, in order.
  void RunDue(double now);
  bool finished() const { return next_ >= commands_.size(); }
  const std::vector<ScriptCommand>& commands() const { return commands_; }

 private:
  static void Run(const ScriptCommand& command);

  std::vector<ScriptCommand> commands_;  // by time, then line
  std::size_t next_ = 0;
};

}  // namespace frame
