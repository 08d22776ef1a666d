#pragma once
// Running a built hub program as a person would and reading its trace:
// the run's status and output, trace lines by their ending, and a fixture
// with a fresh profile folder. HUB_BINARY is the hub under test.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace hub_test {

struct RunResult {
  int status = -1;
  std::string out;  // standard output (with standard error when asked)
};

// Runs a program with arguments (a shell command line) and reads its output.
// killAfterSeconds > 0 kills a run that has not ended by then (a hang
// reads as status -1 instead of blocking the test).
inline RunResult RunProgram(const std::string& program, const std::string& arguments,
                            bool withStderr = false, int killAfterSeconds = 0) {
  const std::string killer =
      killAfterSeconds > 0 ? "timeout -s KILL " + std::to_string(killAfterSeconds) + " " : "";
  const std::string command =
      killer + program + " " + arguments + (withStderr ? " 2>&1" : " 2>/dev/null");
  RunResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline RunResult RunHub(const std::string& arguments, bool withStderr = false,
                        int killAfterSeconds = 0) {
  return RunProgram(HUB_BINARY, arguments, withStderr, killAfterSeconds);
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The seconds of the trace lines ending with suffix, in order.
inline std::vector<double> TimesOf(const std::string& trace, const std::string& suffix) {
  std::vector<double> times;
  for (const std::string& line : Lines(trace)) {
    if (line.size() >= suffix.size() &&
        line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
      times.push_back(std::stod(line.substr(0, line.find(' '))));
    }
  }
  return times;
}

// The seconds of the first such line; -1 when there is none.
inline double TimeOf(const std::string& trace, const std::string& suffix) {
  const std::vector<double> times = TimesOf(trace, suffix);
  return times.empty() ? -1.0 : times.front();
}

inline bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class HubRunFixture : public ::testing::Test {
 protected:
  std::string Script(const std::string& text) {
    const std::string path = dir_.File("script.txt");
    std::ofstream(path) << text;
    return path;
  }
  std::string Profile() const { return " --profile " + dir_.File("profile"); }
  // A phone whose app-open advertisements never fill, so that no app-open
  // ends the loading screen early or pauses the app.
  std::string NoAppOpen() {
    const std::string path = dir_.File("no_app_open.json");
    std::ofstream(path) << R"({"appOpen": {"fillRate": 0}})";
    return " --device " + path;
  }

  engine::testing::TempDir dir_;
};

}  // namespace hub_test
