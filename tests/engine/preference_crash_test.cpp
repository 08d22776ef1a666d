// Kills a process that writes and commits preferences frame after frame, at
// seeded random moments, and checks that the file then holds exactly one
// whole committed frame, no older than the last one reported as committed.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

constexpr int kKeysPerType = 17;  // 51 values and the frame number each frame

std::string IntKey(int i) {
  return fmt::format("int {}", i);
}
std::string FloatKey(int i) {
  return fmt::format("float {}", i);
}
std::string TextKey(int i) {
  return fmt::format("text {}", i);
}

std::int32_t IntValue(std::int32_t frame, int i) {
  return frame * 1000 + i;
}
float FloatValue(std::int32_t frame, int i) {
  return static_cast<float>(frame) * 0.5f + i;
}
// Lengths vary with the frame, so rows change size from one frame to the next.
std::string TextValue(std::int32_t frame, int i) {
  return fmt::format("frame {} key {} \xE2\x9C\x93 {}", frame, i,
                     std::string(static_cast<std::size_t>((frame * 7 + i) % 90), 'x'));
}

void WriteFrame(PreferenceStore& store, std::int32_t frame) {
  for (int i = 0; i < kKeysPerType; ++i) {
    store.SetInt(IntKey(i), IntValue(frame, i));
    store.SetFloat(FloatKey(i), FloatValue(frame, i));
    if (i == kKeysPerType / 2) store.SetInt("frame", frame);
    store.SetString(TextKey(i), TextValue(frame, i));
  }
}

// Number of keys that do not hold frame `frame`'s value (all must be absent
// for frame 0, before anything was committed).
int CountMismatches(const PreferenceStore& store, std::int32_t frame) {
  int mismatches = 0;
  for (int i = 0; i < kKeysPerType; ++i) {
    if (frame == 0) {
      mismatches += store.HasKey(IntKey(i)) + store.HasKey(FloatKey(i)) + store.HasKey(TextKey(i));
      continue;
    }
    mismatches += store.GetInt(IntKey(i), -1) != IntValue(frame, i);
    mismatches += store.GetFloat(FloatKey(i), -1.0f) != FloatValue(frame, i);
    mismatches += store.GetString(TextKey(i)) != TextValue(frame, i);
  }
  return mismatches;
}

// The child: continues from the frame in the file, commits every frame and
// reports each committed frame number. Never returns; no test assertions.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
  Log::SetStderrEnabled(true);  // the parent's capture does not reach here
  PreferenceStore store(path);
  std::int32_t frame = store.GetInt("frame", 0);
  while (true) {
    ++frame;
    WriteFrame(store, frame);
    if (!store.Commit()) _exit(3);
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(4);
  }
}

// Reads the reports that arrive before `deadline` (or until the pipe closes
// when there is none); returns false on a read error.
bool ReadReports(int fd, std::int32_t& lastReported,
                 std::chrono::steady_clock::time_point* deadline) {
  std::int32_t buffer[256];
  while (true) {
    if (deadline) {
      auto left = *deadline - std::chrono::steady_clock::now();
      if (left <= std::chrono::nanoseconds::zero()) return true;
      auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
      timespec timeout{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
      pollfd pfd{fd, POLLIN, 0};
      int ready = ppoll(&pfd, 1, &timeout, nullptr);
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0) return false;
      if (ready == 0) return true;
    }
    ssize_t got = read(fd, buffer, sizeof buffer);  // whole 4-byte reports only
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;  // the writer is gone
    lastReported = buffer[got / static_cast<ssize_t>(sizeof buffer[0]) - 1];
  }
}

TEST(PreferenceCrashTest, KilledWriterLeavesTheLastCommittedFrameWhole) {
  engine::testing::TempDir folder;
  engine::testing::LogCapture log;
  const std::string path = folder.File("prefs.sqlite");
  std::mt19937 random(20240611);
  std::int32_t previousFrame = 0;
  int framesBeyondReports = 0;

  for (int run = 0; run < 16; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    // The first runs are killed soon after the start, mostly while the file
    // is created or opened; the others a while after the first commit.
    const bool fromStart = run < 3;
    std::uniform_int_distribution<int> delayUs(0, fromStart ? 8000 : 20000);
    const auto delay = std::chrono::microseconds(delayUs(random));

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      RunWriter(path, fds[1]);
    }
    close(fds[1]);

    std::int32_t lastReported = 0;
    auto deadline = std::chrono::steady_clock::now() + delay;
    if (!fromStart) {
      // Wait (generously, for slow sanitizer builds) for the first commit.
      auto firstCommitBy = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (lastReported == 0 && std::chrono::steady_clock::now() < firstCommitBy) {
        auto step = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
        ASSERT_TRUE(ReadReports(fds[0], lastReported, &step));
      }
      deadline = std::chrono::steady_clock::now() + delay;
    }
    EXPECT_TRUE(ReadReports(fds[0], lastReported, &deadline));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(ReadReports(fds[0], lastReported, nullptr));  // written before it died
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;

    PreferenceStore store(path);
    const std::int32_t frame = store.GetInt("frame", 0);
    // The writer goes on from the frame the previous run left.
    const std::int32_t lastCommitted = std::max(lastReported, previousFrame);
    EXPECT_GE(frame, lastCommitted);
    EXPECT_LE(frame, lastCommitted + 1);  // committed, killed before reporting
    EXPECT_EQ(CountMismatches(store, frame), 0) << "frame " << frame;
    framesBeyondReports += frame - lastCommitted;
    previousFrame = frame;
  }
  EXPECT_GT(previousFrame, 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  RecordProperty("frames_committed_but_not_reported", framesBeyondReports);
}

}  // namespace
}  // namespace engine
