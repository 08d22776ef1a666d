#pragma once
// Helpers for the preference tests: a temporary folder and a log capture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

// A fresh folder under the system temp folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(std::string_view name) const { return (path_ / name).string(); }
  // Names of the entries of the folder, sorted.
  std::vector<std::string> List() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// Collects log lines (and keeps them off stderr) while alive.
class LogCapture {
 public:
  LogCapture() {
    Log::SetStderrEnabled(false);
    id_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
  }
  ~LogCapture() {
    Log::RemoveSink(id_);
    Log::SetStderrEnabled(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines of the level whose message contains `text`.
  int Count(LogLevel level, std::string_view text = {}) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
      return l.level == level && l.message.find(text) != std::string::npos;
    }));
  }
  const std::vector<LogLine>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  Log::SinkId id_ = 0;
  std::vector<LogLine> lines_;
};

}  // namespace engine::testing
