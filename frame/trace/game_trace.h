#pragma once
// Gameplay lines of the session trace:
//   <seconds> game <event> <fields>
// written by gameplay code where the thing happens:
//   frame::GameTrace::Write("checkpoint", "3");   // 12.40 game checkpoint 3
//   frame::GameTrace::Write("goal");              // 30.02 game goal
//   frame::GameTrace::WriteFormat("death", "{} bot={}", cause, name);
// Fields are separated by single spaces: the event's main value first, then
// key=value pairs; a line about a bot carries bot=<its object name>, a line
// about the player carries no who-field. The events the frame and the
// template write themselves are listed in docs/frame.md (the trace).
//
// While the trace is closed nothing is formatted or written: WriteFormat
// returns before touching its arguments, and callers that build fields by
// hand check IsOpen() first. Main thread only.

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "frame/trace/session_trace.h"

namespace frame {

class GameTrace {
 public:
  static bool IsOpen() { return SessionTrace::IsOpen(); }
  static void Write(std::string_view event, std::string_view fields = {});
  // A line about a character: bot=<bot> follows the fields unless bot is
  // empty (the player). "death kill bot=Bot1", "respawn bot=Bot1".
  static void WriteAbout(std::string_view event, std::string_view fields, std::string_view bot);

  template <typename... Args>
  static void WriteFormat(std::string_view event, fmt::format_string<Args...> fields,
                          Args&&... args) {
    if (!IsOpen()) return;
    Write(event, fmt::format(fields, std::forward<Args>(args)...));
  }
};

}  // namespace frame
