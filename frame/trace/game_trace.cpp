/*
 * Joins the parts of a gameplay event into one line of text and passes it to the session trace.
 */
#include "frame/trace/game_trace.h"

#include <string>

namespace frame {

void GameTrace::Write(std::string_view event, std::string_view fields) {
  if (!IsOpen()) return;
  // Without fields the event goes out alone, so the line carries no trailing space.
  if (fields.empty()) {
    SessionTrace::Write("game", event);
    return;
  }
  std::string details;
  details.reserve(event.size() + 1 + fields.size());
  details.append(event).append(" ").append(fields);
  SessionTrace::Write("game", details);
}

void GameTrace::WriteAbout(std::string_view event, std::string_view fields, std::string_view bot) {
  if (!IsOpen()) return;
  if (bot.empty()) {
    Write(event, fields);
  } else if (fields.empty()) {
    WriteFormat(event, "bot={}", bot);
  } else {
    // fields is an argument here, not the format string, so braces in it print as they are.
    WriteFormat(event, "{} bot={}", fields, bot);
  }
}

}  // namespace frame
