/*
 * Turns script text into a time-ordered list of commands and carries them out against the running
 * engine. Load reads a file and hands its text to Parse, which takes the time from each line and
 * leaves the rest to ParseCommand; the first bad line ends parsing with an error text. After the
 * sort, RunDue walks the list with a cursor that moves forward, and Run turns a command into a UI
 * tap, a played input script, or a change to the device or application state. Parsing touches none
 * of these, so a script can be checked without a runtime.
 */
#include "frame/session/session_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "device/device_services.h"
#include "device/system/local_device_info.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_driver.h"

namespace frame {

namespace {

using Kind = ScriptCommand::Kind;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Returns a narrower view of the same characters, so the result is valid as long as the text
// behind s is.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the first blank-separated word.
std::string_view NextWord(std::string_view& rest) {
  // Trimming before and after the split lets callers use rest.empty() to ask whether anything
  // follows: "hold  space 2" yields "hold" and leaves "space 2".
  rest = Trim(rest);
  // With one word left find_first_of returns npos; the minimum turns that into the length, which
  // keeps remove_prefix in range.
  const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  rest = Trim(rest);
  return word;
}

bool ReadNumber(std::string_view word, double& out) {
  if (word.empty()) return false;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  // The whole word must be used up, so "2s" is refused. from_chars also accepts "inf" and "nan",
  // which isfinite keeps out of the times and vectors.
  return ec == std::errc() && ptr == word.data() + word.size() && std::isfinite(out);
}

struct CommandShape {
  std::string_view name;
  Kind kind;
};

constexpr CommandShape kCommands[] = {
    {"tap", Kind::Tap},
    {"key", Kind::Key},
    {"hold", Kind::Hold},
    {"joystick", Kind::Joystick},
    {"drag", Kind::Drag},
    {"online", Kind::Online},
    {"offline", Kind::Offline},
    {"background", Kind::Background},
    {"foreground", Kind::Foreground},
    {"quit", Kind::Quit},
};

// Parses the command after the time; an error text when it is malformed.
std::string ParseCommand(std::string_view rest, ScriptCommand& c) {
  // The name is empty when the line ends after the time, which gets its own message below.
  const std::string name = Lower(NextWord(rest));
  const CommandShape* shape = nullptr;
  for (const CommandShape& s : kCommands) {
    if (s.name == name) shape = &s;
  }
  if (!shape) return name.empty() ? "a command is missing" : "unknown command \"" + name + "\"";
  c.kind = shape->kind;
  // Reads count words from rest into out and stops at the first bad one; an empty result means
  // success. An empty word means the line ran out, so that error names the number of values needed
  // instead of quoting nothing.
  auto numbers = [&](int count, double* out) -> std::string {
    for (int i = 0; i < count; ++i) {
      const std::string_view word = NextWord(rest);
      if (!ReadNumber(word, out[i])) {
        return word.empty() ? fmt::format("{} needs {} numbers", name, count)
                            : fmt::format("\"{}\" is not a number", word);
      }
    }
    return {};
  };
  switch (c.kind) {
    case Kind::Tap:
      // The whole remainder is the target, inner spaces included, so a label such as "Play again"
      // needs no quotes. That is also why this case returns before the check for extra words.
      if (rest.empty()) return "tap needs a widget path or label";
      c.target = std::string(rest);
      return {};
    case Kind::Key:
    case Kind::Hold: {
      const std::string_view word = NextWord(rest);
      const auto key = SessionScript::KeyFromName(word);
      if (!key)
        return word.empty() ? name + " needs a key" : fmt::format("unknown key \"{}\"", word);
      c.key = *key;
      // A plain key reads no number and keeps the default of 0 seconds.
      if (c.kind == Kind::Hold) {
        double s = 0;
        if (std::string e = numbers(1, &s); !e.empty()) return e;
        if (s < 0) return "the hold time must not be negative";
        c.seconds = static_cast<float>(s);
      }
      break;
    }
    case Kind::Joystick:
    case Kind::Drag: {
      // The order is x, y, seconds: "drag 100 -50 0.5" gives the vector (100, -50) and 0.5
      // seconds. The first two may be negative, the duration may not.
      double v[3] = {0, 0, 0};
      if (std::string e = numbers(3, v); !e.empty()) return e;
      if (v[2] < 0) return "the duration must not be negative";
      c.vector = {static_cast<float>(v[0]), static_cast<float>(v[1])};
      c.seconds = static_cast<float>(v[2]);
      break;
    }
    // The remaining commands take no arguments; the check below still refuses extra words after
    // them.
    default:
      break;
  }
  // Words left over are an error: "quit now" fails with: unexpected "now" after quit.
  if (!rest.empty()) return fmt::format("unexpected \"{}\" after {}", rest, name);
  return {};
}

}  // namespace

// The letter, digit and function-key branches add an offset to the first code of their group, so
// they need A to Z, Alpha0 to Alpha9 and F1 to F12 to be consecutive in KeyCode. For example "c"
// is A + 2 and "f5" is F1 + 4. An unknown or empty name gives nullopt.
std::optional<engine::KeyCode> SessionScript::KeyFromName(std::string_view name) {
  using engine::KeyCode;
  const std::string n = Lower(name);
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
  }
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
  }
  // A lone "f" has already been returned as the letter, so this branch needs at least one more
  // character. Names such as "f13" or "f1x" fail the test inside, go on to the table and end as
  // unknown.
  if (n.size() >= 2 && n[0] == 'f') {
    int f = 0;
    auto [ptr, ec] = std::from_chars(n.data() + 1, n.data() + n.size(), f);
    if (ec == std::errc() && ptr == n.data() + n.size() && f >= 1 && f <= 12) {
      return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
    }
  }
  static const std::pair<std::string_view, KeyCode> kNamed[] = {
      {"space", KeyCode::Space},          {"return", KeyCode::Return},
      {"enter", KeyCode::Return},         {"escape", KeyCode::Escape},
      {"backspace", KeyCode::Backspace},  {"tab", KeyCode::Tab},
      {"up", KeyCode::UpArrow},           {"down", KeyCode::DownArrow},
      {"left", KeyCode::LeftArrow},       {"right", KeyCode::RightArrow},
      {"leftshift", KeyCode::LeftShift},  {"rightshift", KeyCode::RightShift},
      {"leftctrl", KeyCode::LeftControl}, {"rightctrl", KeyCode::RightControl},
      {"leftalt", KeyCode::LeftAlt},      {"rightalt", KeyCode::RightAlt},
  };
  for (const auto& [label, key] : kNamed) {
    if (label == n) return key;
  }
  return std::nullopt;
}

std::optional<SessionScript> SessionScript::Parse(std::string_view text, std::string_view source,
                                                  std::string& error) {
  SessionScript script;
  int lineNumber = 0;
  std::size_t start = 0;
  // The last line needs no newline: when none is found, end becomes the text size and the loop
  // stops after that line. Every line is counted, blank ones and comments too, so lineNumber
  // matches what an editor shows.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    // Fills error and yields nullopt, so a return through it drops the commands collected so far.
    auto fail = [&](const std::string& why) {
      error = fmt::format("{}:{}: {} (in \"{}\")", source, lineNumber, why, line);
      return std::nullopt;
    };
    std::string_view rest = line;
    if (Lower(NextWord(rest)) != "at") return fail("a line must start with \"at <seconds>\"");
    const std::string_view time = NextWord(rest);
    ScriptCommand command;
    command.line = lineNumber;
    // A missing time arrives as an empty word, which ReadNumber refuses, and is reported as "" in
    // the message.
    if (!ReadNumber(time, command.at) || command.at < 0) {
      return fail(fmt::format("\"{}\" is not a time in seconds", time));
    }
    if (std::string why = ParseCommand(rest, command); !why.empty()) return fail(why);
    script.commands_.push_back(std::move(command));
    if (end == text.size()) break;
  }
  std::stable_sort(script.commands_.begin(), script.commands_.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
  return script;
}

std::optional<SessionScript> SessionScript::Load(const std::string& path, std::string& error) {
  // Binary mode passes the bytes through unchanged; the carriage return of a Windows line ending
  // is removed by Trim in Parse.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = fmt::format("{}: cannot read the script", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The temporary text lives until Parse returns. That is enough, because a command stores its
  // target as a string of its own and not as a view.
  return Parse(text.str(), path, error);
}

void SessionScript::RunDue(double now) {
  // The small tolerance absorbs rounding in a clock built from frame steps: ten additions of 0.1
  // give slightly less than 1, and a command at 1 should still run then. After a long frame all
  // the commands that came due run in this one call.
  while (next_ < commands_.size() && commands_[next_].at <= now + 1e-9) {
    // The cursor moves on before Run starts, so a command is not started twice.
    Run(commands_[next_++]);
  }
}

void SessionScript::Run(const ScriptCommand& c) {
  engine::Runtime* runtime = engine::Runtime::Current();
  // Without a current runtime the key, hold, joystick and drag commands do nothing.
  auto play = [&](const engine::InputScript& input) {
    if (runtime) runtime->Service<engine::InputSystem>().Play(input);
  };
  // Read for each command, so a drag uses the screen size of that moment. On a 1080 by 1920 screen
  // the centre is (540, 960), and "drag 100 0 1" ends at (640, 960).
  const engine::Vec2 centre(static_cast<float>(engine::Screen::width()) * 0.5f,
                            static_cast<float>(engine::Screen::height()) * 0.5f);
  switch (c.kind) {
    case Kind::Tap: {
      // The same text is tried as a path first and as a label if no widget has that path. A miss
      // is logged with its script line and the session goes on.
      const engine::TapResult tap = engine::UiDriver::FindByPath(c.target)
                                        ? engine::UiDriver::Tap(c.target)
                                        : engine::UiDriver::TapLabel(c.target);
      if (!tap.found) {
        engine::Log::Warning("script", "line {}: nothing to tap at \"{}\"", c.line, c.target);
      }
      break;
    }
    case Kind::Key:
      // The same input as a hold, with a duration of zero.
      play(engine::InputScript().Key(0.0f, c.key, 0.0f));
      break;
    case Kind::Hold:
      play(engine::InputScript().Key(0.0f, c.key, c.seconds));
      break;
    case Kind::Joystick:
      play(engine::InputScript().JoystickPush(0.0f, c.vector, c.seconds));
      break;
    case Kind::Drag:
      play(engine::InputScript().Drag(0.0f, centre, centre + c.vector, c.seconds));
      break;
    case Kind::Online:
    case Kind::Offline:
      // Without a local device system both commands have no effect.
      if (device::LocalDeviceInfo* phone = device::DeviceServices::LocalSystem()) {
        phone->SetInternetReachable(c.kind == Kind::Online);
      }
      break;
    case Kind::Background:
      device::DeviceServices::SetAppInForeground(false);
      break;
    case Kind::Foreground:
      device::DeviceServices::SetAppInForeground(true);
      break;
    case Kind::Quit:
      engine::Application::Quit();
      break;
  }
}

}  // namespace frame
