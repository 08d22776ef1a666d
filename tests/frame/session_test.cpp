// Session scripts and the trace of a run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "device/system/local_device_info.h"
#include "engine/core/application.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_dump.h"
#include "frame/notifications/local_notification_manager.h"
#include "frame/session/session_script.h"
#include "frame/trace/session_trace.h"
#include "frame/session/trace_watcher.h"
#include "frame/util/time_freeze.h"
#include "tests/frame/hub_fixture.h"

namespace frame {
namespace {

using Kind = ScriptCommand::Kind;
using testing::Game;
using testing::MakeList;

std::optional<SessionScript> ParseOk(std::string_view text) {
  // The name demo.txt is fixed because error messages begin with it. A failed parse is only a
  // non-fatal failure here, and the empty optional is still returned, so a caller that may go on
  // must check it before dereferencing.
  std::string error;
  auto script = SessionScript::Parse(text, "demo.txt", error);
  EXPECT_TRUE(script) << error;
  return script;
}

// The text puts the command for second 2 ahead of the one for 1.5, so the checks below depend on
// sorting by time. Of its thirteen lines one is a comment and one is blank, which leaves eleven
// commands.
TEST(SessionScriptTest, ReadsEveryCommandInTimeOrder) {
  auto script = ParseOk(
      "# a demo\n"
      "at 2 tap Hub/HubCanvas/HomePanel/SettingsButton\n"
      "\n"
      "at 1.5 tap Open settings\n"
      "at 3 key space\n"
      "at 3 hold W 0.5\n"
      "at 4 joystick 0 1 2\n"
      "at 5 drag -100 20 0.25\n"
      "AT 6 Online\n"
      "at 6 offline\n"
      "at 7 background\n"
      "at 8 foreground\n"
      "at 9 quit");
  ASSERT_TRUE(script);
  const auto& c = script->commands();
  ASSERT_EQ(c.size(), 11u);
  EXPECT_EQ(c[0].kind, Kind::Tap);
  EXPECT_EQ(c[0].target, "Open settings");
  EXPECT_EQ(c[0].line, 4);
  EXPECT_EQ(c[1].target, "Hub/HubCanvas/HomePanel/SettingsButton");
  // The two commands at second 3 keep the order they have in the text, as do the two at second 6.
  EXPECT_EQ(c[2].key, engine::KeyCode::Space);
  EXPECT_EQ(c[3].kind, Kind::Hold);
  EXPECT_EQ(c[3].key, engine::KeyCode::W);
  EXPECT_FLOAT_EQ(c[3].seconds, 0.5f);
  EXPECT_EQ(c[4].vector, engine::Vec2(0, 1));
  EXPECT_EQ(c[5].vector, engine::Vec2(-100, 20));
  EXPECT_FLOAT_EQ(c[5].seconds, 0.25f);
  // Written as "AT 6 Online" in the script: command words match in any letter case.
  EXPECT_EQ(c[6].kind, Kind::Online);
  EXPECT_EQ(c[7].kind, Kind::Offline);
  EXPECT_EQ(c[10].kind, Kind::Quit);
}

TEST(SessionScriptTest, MalformedLinesAreErrorsNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case c : {
           Case{"tap Play", "demo.txt:1: a line must start with \"at <seconds>\""},
           Case{"at soon quit", "demo.txt:1: \"soon\" is not a time"},
           Case{"at -1 quit", "demo.txt:1: \"-1\" is not a time"},
           Case{"at 1", "demo.txt:1: a command is missing"},
           Case{"at 1 jump", "demo.txt:1: unknown command \"jump\""},
           Case{"at 1 tap", "demo.txt:1: tap needs a widget path or label"},
           Case{"at 1 key", "demo.txt:1: key needs a key"},
           Case{"at 1 key meta", "demo.txt:1: unknown key \"meta\""},
           Case{"at 1 hold a", "demo.txt:1: hold needs 1 numbers"},
           Case{"at 1 hold a -2", "demo.txt:1: the hold time must not be negative"},
           Case{"at 1 joystick 1 x 2", "demo.txt:1: \"x\" is not a number"},
           Case{"at 1 drag 1 2", "demo.txt:1: drag needs 3 numbers"},
           Case{"at 1 quit now", "demo.txt:1: unexpected \"now\" after quit"},
           Case{"at 1 quit\n\nat 2 offline please", "demo.txt:3: unexpected \"please\""},
       }) {
    // A fresh string for each case keeps an earlier message from satisfying a later check.
    std::string error;
    EXPECT_FALSE(SessionScript::Parse(c.text, "demo.txt", error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(SessionScript::Load("/no/such/script.txt", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

// Names ignore letter case. f0 and f13 lie just outside the accepted function keys, and a
// two-letter name must not be read as its first letter.
TEST(SessionScriptTest, KeyNames) {
  using engine::KeyCode;
  for (auto [name, key] : {std::pair{"a", KeyCode::A},
                           {"Z", KeyCode::Z},
                           {"0", KeyCode::Alpha0},
                           {"9", KeyCode::Alpha9},
                           {"F12", KeyCode::F12},
                           {"enter", KeyCode::Return},
                           {"Up", KeyCode::UpArrow},
                           {"leftshift", KeyCode::LeftShift}}) {
    EXPECT_EQ(SessionScript::KeyFromName(name), key) << name;
  }
  for (const char* bad : {"", "f13", "f0", "ab", "ctrl"}) {
    EXPECT_FALSE(SessionScript::KeyFromName(bad)) << bad;
  }
}

// Runs scripts against the hub while the trace goes to a temporary file owned by the fixture. A
// test enters the hub, sets start_, parses a script, calls Run and then searches the trace.
class SessionRunTest : public testing::HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    out_ = std::tmpfile();
    SessionTrace::Open(out_);
  }
  void TearDown() override {
    // The trace lets go of the file before it is closed, so nothing reported during the base
    // teardown is written to a closed stream.
    SessionTrace::Open(nullptr);
    std::fclose(out_);
    HubFixture::TearDown();
  }
  // Reads the whole file from its beginning. The read runs to end of file, which leaves the
  // position at the end, so later trace lines are appended and this can be called repeatedly.
  std::string Trace() {
    std::fflush(out_);
    std::rewind(out_);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, out_)) > 0) text.append(buffer, n);
    return text;
  }
  bool Traced(const std::string& line) { return Trace().find(line) != std::string::npos; }
  // Script time is measured from start_ and not from this call, so successive calls continue the
  // same script. Commands due within the next sixtieth of a second are issued before the step, so
  // that frame sees them, and the watcher polls afterwards to see the result.
  void Run(SessionScript& script, TraceWatcher& watcher, float seconds) {
    // The cast drops a partial frame; 5.5 seconds give 330 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      script.RunDue(clock_.NowSeconds() - start_ + 1.0 / 60.0);
      Step();
      watcher.Poll();
    }
  }
  std::FILE* out_ = nullptr;
  double start_ = 0.0;
};

TEST_F(SessionRunTest, ScriptTapsAndDeviceCommandsShowInTheTrace) {
  list_ = MakeList({Game("first", "Placeholder"), Game("locked", "Placeholder", true)});
  TraceWatcher watcher(runtime());
  engine::GameObject& notifications = Create("Notifications");
  notifications.AddComponent<LocalNotificationManager>();
  // The object is made before the hub is entered and has to survive scene loads for its
  // notification to be scheduled later in the run.
  notifications.DontDestroyOnLoad();
  EnterHub();
  // Second zero of the script is the moment after the hub is entered, so the time spent getting
  // there does not make commands due early.
  start_ = clock_.NowSeconds();
  auto script = ParseOk(
      "at 0.5 tap Hub/HubCanvas/HomePanel/SettingsButton\n"
      "at 1 tap Music\n"
      "at 1.5 tap Hub/PopupCanvas/SettingPopup/Main/CloseButton\n"
      "at 2 tap Hub/HubCanvas/HomePanel/Tiles/Tile1\n"
      "at 2.5 offline\n"
      "at 3 online\n"
      "at 4 background\n"
      "at 4.5 foreground\n"
      "at 5 quit\n");
  Run(*script, watcher, 5.5f);
  const std::string trace = Trace();
  // The leading space ties the match to the text after the time, and the newline ties it to the
  // end of the line. The times themselves and the order of the lines are not checked.
  EXPECT_TRUE(Traced(" scene Home active\n")) << trace;
  EXPECT_TRUE(Traced(" popup SettingPopup shown\n")) << trace;
  EXPECT_TRUE(Traced(" popup SettingPopup hidden\n")) << trace;
  EXPECT_TRUE(Traced(" toast \"Coming soon!\"\n")) << trace;
  EXPECT_TRUE(Traced(" popup NoInternetPopup shown\n")) << trace;
  EXPECT_TRUE(Traced(" timescale 0\n")) << trace;
  EXPECT_TRUE(Traced(" timescale 1\n")) << trace;
  EXPECT_TRUE(Traced(" notification scheduled ")) << trace;
  EXPECT_FALSE(GameSettings::MusicOn);
  // Quitting only records a request here; the loop in Run still finishes its frames.
  EXPECT_TRUE(engine::Application::QuitRequested());
  // The foreground command at 4.5 has undone the pause from the background command at 4.
  EXPECT_FALSE(engine::Application::IsPaused());
  EXPECT_TRUE(script->finished());
}

TEST_F(SessionRunTest, TraceLinesCarryTheRunClockAndAnalyticsAsJson) {
  list_ = MakeList({Game("first", "Placeholder")});
  TraceWatcher watcher(runtime());
  EnterHub();
  start_ = clock_.NowSeconds();
  auto script = ParseOk("at 1 tap Hub/HubCanvas/HomePanel/Tiles/Tile0\n");
  // The tap comes at second 1, which leaves about five seconds for the game scene to load and
  // become active.
  Run(*script, watcher, 6.0f);
  const std::string trace = Trace();
  EXPECT_TRUE(Traced(" scene Placeholder loading\n")) << trace;
  EXPECT_TRUE(Traced(" scene Placeholder active\n")) << trace;
  EXPECT_TRUE(Traced(" analytics start_game {\"minigame_index\":\"log_first\"}\n")) << trace;
  // "<seconds with 2 decimals> <kind> ..."
  const std::string first = trace.substr(0, trace.find('\n'));
  // The shortest time with its space, such as "0.00 ", has five characters. In "3.50 scene" the
  // space is at index 4, so the index three before it is 1, the decimal point.
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first[first.find(' ') - 3], '.');
}

TEST_F(SessionRunTest, KeyHoldAndDragReachTheInput) {
  list_ = MakeList({Game("first", "Placeholder")});
  TraceWatcher watcher(runtime());
  EnterHub();
  start_ = clock_.NowSeconds();
  auto script = ParseOk("at 0.1 hold a 0.5\nat 1 drag 100 0 0.2\n");
  engine::InputSystem& input = runtime().Service<engine::InputSystem>();
  // The hold runs from 0.1 to 0.6. The three runs end near 0.3, 0.8 and 1.3 seconds, so the key is
  // seen down, then up, and the drag from 1 to 1.2 is complete.
  Run(*script, watcher, 0.3f);
  EXPECT_TRUE(input.GetKey(engine::KeyCode::A));
  Run(*script, watcher, 0.5f);
  EXPECT_FALSE(input.GetKey(engine::KeyCode::A));
  Run(*script, watcher, 0.5f);
  // From the screen's centre, 100 pixels to the right.
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 360.0f + 100.0f);
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 640.0f);
}

// The second game is locked, so its tile must show the "Coming soon" text while its badges stay
// out of the dump. Popups that are not open must not be listed either.
TEST_F(SessionRunTest, UiDumpListsTheVisibleWidgetsOnly) {
  list_ = MakeList({Game("first", "Placeholder"), Game("second", "Placeholder", true)});
  EnterHub();
  const std::string dump = engine::UiDump::VisibleTree();
  EXPECT_NE(dump.find("Hub/HubCanvas/HomePanel/Tiles/Tile0 button @"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Hub/HubCanvas/HomePanel/Tiles/Tile0/Name text \"first\" @"),
            std::string::npos);
  EXPECT_NE(dump.find("Hub/HubCanvas/HomePanel/Tiles/Tile1/ComingSoon text \"Coming soon\" @"),
            std::string::npos);
  EXPECT_EQ(dump.find("Tile1/Badges"), std::string::npos);  // switched off
  EXPECT_EQ(dump.find("SettingPopup"), std::string::npos);  // inactive
  EXPECT_EQ(dump.find("RatePopup"), std::string::npos);
}

}  // namespace
}  // namespace frame
