/*
 * Joins an event and its optional fields with a space and writes them under the "game" tag while
 * the trace is open.
 */
#include "frame/session/game_trace.h"

#include <string>

namespace frame {

void GameTrace::Write(std::string_view event, std::string_view fields) {
  if (!IsOpen()) return;
  if (fields.empty()) {
    SessionTrace::Write("game", event);
    return;
  }
  std::string details;
  details.reserve(event.size() + 1 + fields.size());
  details.append(event).append(" ").append(fields);
  SessionTrace::Write("game", details);
}

}  // namespace frame
