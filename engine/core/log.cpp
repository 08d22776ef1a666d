/*
 * Filters, formats and fans out log lines around one process-wide state object. Write copies the
 * sink list and the stderr flag under the mutex, then prints and calls the sinks with the lock
 * released. The functions that add or remove sinks or mute stderr change that state under the same
 * mutex, so a write already past its copy still uses the old list.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
  Log::SinkId nextId = 1;
  bool stderrEnabled = true;
#ifdef NDEBUG
  bool debugEnabled = false;
#else
  bool debugEnabled = true;
#endif
};

// Built on first use, so code running during the static initialisation of another file can already
// log.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view context, std::string_view message) {
  LogState& s = State();
  if (level == LogLevel::Debug && !s.debugEnabled) return;
  LogLine line{level, std::string(context), std::string(message)};
  // Sinks are called from a copy outside the lock, so a sink may itself log, add or remove sinks
  // without deadlocking on the non-recursive mutex.
  std::vector<Sink> sinks;
  bool toStderr = false;
  {
    std::lock_guard lock(s.mutex);
    sinks.reserve(s.sinks.size());
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    toStderr = s.stderrEnabled;
  }
  if (toStderr) {
    if (line.context.empty()) {
      std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(level).size()),
                   ToString(level).data(), line.message.c_str());
    } else {
      std::fprintf(stderr, "[%.*s] %s: %s\n", static_cast<int>(ToString(level).size()),
                   ToString(level).data(), line.context.c_str(), line.message.c_str());
    }
  }
  for (auto& sink : sinks) sink(line);
}

bool Log::DebugEnabled() { return State().debugEnabled; }
void Log::SetDebugEnabled(bool enabled) { State().debugEnabled = enabled; }

Log::SinkId Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count up from 1, so the id of a removed sink matches no later one.
  SinkId id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(SinkId id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

}  // namespace engine
