// The hub executable end to end: a fresh profile, the trace of a run, the UI
// dump, scripts and the option errors.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/data_assets.h"
#include "tests/app/hub_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"

namespace {

using namespace hub_test;

// The tests run the executable as a program of its own and read its output. A trace line starts
// with the game time in seconds, then a space and the event, which is why the patterns searched
// for begin with a space.
class HubTest : public HubRunFixture {};

TEST_F(HubTest, FreshProfileBootsToTheHomeScreenWithItsTiles) {
  const RunResult run = RunHub("--seconds 15 --trace --dump-ui" + Profile() + NoAppOpen());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(TimeOf(run.out, " scene Boot active"), 0.0) << run.out;
  // 9 s of loading bar and 2 s of finish.
  const double home = TimeOf(run.out, " scene Home active");
  // The window around 9 + 2 = 11 s is a little wider above than below, which leaves room for the
  // scene load after the bar.
  EXPECT_GT(home, 10.9) << run.out;
  EXPECT_LT(home, 11.2) << run.out;
  // Every entry of the released list has its tile on the home screen, but
  // for the hidden ones, which come after the tiles.
  std::ifstream listFile(engine::DataAssets::Root() + "/minigames/minigame_list.json");
  const nlohmann::json list = nlohmann::json::parse(listFile);
  int i = 0, tiles = 0;
  for (const auto& entry : list["miniGameList"]) {
    // The number advances for hidden entries too, so a tile is named by its position in the whole
    // list, not among the visible ones. A hidden entry placed between visible ones would leave a
    // gap in the numbers.
    const std::string tile = "Hub/HubCanvas/HomePanel/Tiles/Tile" + std::to_string(i++);
    if (entry.value("hidden", false)) {
      // The slash ends the tile's name: without it, a search for Tile1 would also match Tile10.
      EXPECT_FALSE(Has(run.out, tile + "/")) << entry["name"];
      continue;
    }
    ++tiles;
    // The closing quote and the @ pin the end of the text, so a label that merely begins with the
    // entry's name does not pass.
    EXPECT_TRUE(Has(run.out, tile + "/Name text \"" + entry["name"].get<std::string>() + "\" @"))
        << entry["name"];
  }
  // A literal count, because the loop alone would also pass on an empty list. It has to change
  // whenever a visible entry is added to or removed from the list.
  EXPECT_EQ(tiles, 15);
  EXPECT_TRUE(Has(run.out, "Hub/HubCanvas/HomePanel/SettingsButton button @"));
  EXPECT_FALSE(Has(run.out, "BootCanvas/LoadingCanvas"));  // the loading screen is gone
  // Leaving the game schedules the re-engagement notifications.
  EXPECT_TRUE(Has(run.out, " notification scheduled 13 \"Minigame Hub\"\n")) << run.out;
}

TEST_F(HubTest, ScriptTappingTheSettingsButtonShowsTheSettingsPopup) {
  // The popup is opened, closed and opened again. The second opening uses the bare name Settings
  // instead of the full path, so both ways of naming a tap target are exercised.
  const std::string script = Script(
      "at 12 tap Hub/HubCanvas/HomePanel/SettingsButton\n"
      "at 13 tap Hub/PopupCanvas/SettingPopup/Main/CloseButton\n"
      "at 14 tap Settings\n");
  const RunResult run = RunHub("--seconds 15 --trace --script " + script + Profile());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NEAR(TimeOf(run.out, " popup SettingPopup shown"), 12.0, 0.05) << run.out;
  EXPECT_NEAR(TimeOf(run.out, " popup SettingPopup hidden"), 13.0, 0.05) << run.out;
  const auto lines = Lines(run.out);
  // One line from the tap at 12 and one from the tap at 14; a popup that could not reopen after
  // closing would leave 1.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return Has(l, "popup SettingPopup shown"); }),
            2);
}

TEST_F(HubTest, PlaceholderGameIsEnteredAndLeftWithItsAnalytics) {
  // Times build on each other: the tap at 12 starts the game at 15 after 3 s of loading, the home
  // button at 18 brings the home scene at 21, and only then can the tiles be tapped again at 22.5
  // and 23.
  const std::string script = Script(
      "at 12 tap Hub/HubCanvas/HomePanel/Tiles/Tile0\n"
      "at 17 tap PlaceholderCanvas/SettingsButton\n"
      "at 18 tap Home\n"
      "at 22.5 tap Hub/HubCanvas/HomePanel/Tiles/Tile1\n"
      "at 23 tap Hub/HubCanvas/HomePanel/Tiles/Tile0\n");
  const RunResult run = RunHub("--seconds 29 --trace --data " + std::string(HUB_TEST_DATA) +
                               " --script " + script + Profile());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NEAR(TimeOf(run.out, " analytics start_game {\"minigame_index\":\"placeholder\"}"), 15.0,
              0.1)
      << run.out;
  EXPECT_GT(TimeOf(run.out, " scene Placeholder active"), 15.0) << run.out;
  // The return: the bar fills for 3 s after the home button, then the home scene loads.
  const std::vector<double> homeLoads = TimesOf(run.out, " scene Home loading");
  // The first load is the one after boot, the second the return. Asserting the size first keeps
  // the index below in range.
  ASSERT_EQ(homeLoads.size(), 2u) << run.out;
  EXPECT_NEAR(homeLoads[1], 21.0, 0.1);
  // The second entry, tapped at 23, is due at about 26 after the same 3 s, and it must be reported
  // as a replay rather than another start.
  EXPECT_GT(TimeOf(run.out, " analytics replay_game {\"minigame_index\":\"placeholder\"}"), 25.0)
      << run.out;
  EXPECT_TRUE(Has(run.out, " toast \"Coming soon!\"\n")) << run.out;
}

TEST_F(HubTest, LeavingForTheBackgroundReschedulesTheNotifications) {
  // There are three departures, at 12, 14 and the quit at 16. The 30 s given below are only an
  // upper limit, since the script ends the run earlier.
  const std::string script = Script(
      "at 12 background\n"
      "at 13 foreground\n"
      "at 14 background\n"
      "at 15 foreground\n"
      "at 16 quit\n");
  const RunResult run = RunHub("--seconds 30 --trace --script " + script + Profile() + NoAppOpen());
  ASSERT_EQ(run.status, 0);
  const auto lines = Lines(run.out);
  auto count = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return Has(l, part); });
  };
  // 13 at each departure and at quit; the earlier ones cancelled each time.
  EXPECT_EQ(count(" notification scheduled "), 39) << run.out;
  // 3 x 13 = 39 are scheduled but only 2 x 13 = 26 cancelled: the set made at the quit has to stay
  // in place, as it is meant for the time after the game is left.
  EXPECT_EQ(count(" notification cancelled "), 26) << run.out;
  EXPECT_NEAR(TimeOf(run.out, " notification scheduled 1 \"Minigame Hub\""), 12.0, 0.05);
}

TEST_F(HubTest, ReturningHomeAsksForTheBackHomeInterstitialAndTracesTheOutcome) {
  // Home through the settings popup, once inside the first launch's 40 s grace
  // period and once after it: the popup's own close interstitial then shows
  // and caps the one of the return.
  const std::string script = Script(
      "at 12 tap Hub/HubCanvas/HomePanel/Tiles/Tile0\n"
      "at 17 tap PlaceholderCanvas/SettingsButton\n"
      "at 18 tap Home\n"
      "at 32 tap Hub/HubCanvas/HomePanel/Tiles/Tile0\n"
      "at 37 tap PlaceholderCanvas/SettingsButton\n"
      "at 46 tap Home\n");
  // The last tap comes at 46, so 58 s leave 12 s for the popup's interstitial, the 3 s bar and the
  // second request.
  const RunResult run = RunHub("--seconds 58 --trace --data " + std::string(HUB_TEST_DATA) +
                               " --script " + script + Profile());
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<double> asked = TimesOf(run.out, " ad interstitial inter_back_home requested");
  ASSERT_EQ(asked.size(), 2u) << run.out;
  // The tap on Home at 18 plus the 3 s return bar. The second visit keeps its popup open from 37
  // to 46 so that its closing falls after the 40 s.
  EXPECT_NEAR(asked[0], 21.0, 0.1);
  EXPECT_TRUE(Has(run.out, " ad interstitial inter_back_home skipped (grace period, 18.0 of 40 s)"))
      << run.out;
  const double shown = TimeOf(run.out, " ad interstitial inter_close_popup shown");
  EXPECT_GT(shown, 46.0) << run.out;
  EXPECT_GT(TimeOf(run.out, " ad interstitial inter_close_popup closed"), shown) << run.out;
  // The order matters here: the popup's interstitial has to be shown before the return asks for
  // its own, or there would be nothing to cap the second request.
  EXPECT_GT(asked[1], shown);
  EXPECT_TRUE(Has(run.out, " ad interstitial inter_back_home skipped (capped, ")) << run.out;
  // Both requests end skipped, so this event has to come from asking for the advertisement and not
  // from showing one.
  EXPECT_TRUE(Has(run.out, " analytics ads_inters_call_show {\"placement\":\"inter_back_home\"}"))
      << run.out;
}

TEST_F(HubTest, WithEveryLoadFailingTheRetryDelaysGrow) {
  // A fill rate of 0 for each format makes every load fail. The app-open entry stands beside the
  // mediation block, not inside it.
  const std::string device = dir_.File("fail.json");
  std::ofstream(device) << R"({"mediation": {"interstitial": {"fillRate": 0},
                                           "rewarded": {"fillRate": 0},
                                           "banner": {"fillRate": 0}, "mrec": {"fillRate": 0}},
                              "appOpen": {"fillRate": 0}})";
  // The four waits add up to 2 + 4 + 8 + 16 = 30 s, so 40 s cover them together with the loads
  // themselves. A shorter run could miss the fifth load.
  const RunResult run = RunHub("--seconds 40 --trace --device " + device + Profile());
  ASSERT_EQ(run.status, 0) << run.out;
  // Banner and app-open are left out because they are expected not to retry; they are checked
  // after the loop.
  for (const char* format : {"interstitial", "rewarded", "mrec"}) {
    const std::string prefix = std::string(" ad ") + format + " - load failed (code 204: No fill);";
    const int delays[] = {2, 4, 8, 16};
    const std::vector<double> loads = TimesOf(run.out, std::string(" ad ") + format + " - loading");
    // Five loads are the first attempt and four retries, which the index i + 1 below relies on.
    ASSERT_GE(loads.size(), 5u) << format << run.out;
    for (int i = 0; i < 4; ++i) {
      const std::string retry =
          " retry " + std::to_string(i + 1) + " in " + std::to_string(delays[i]) + " s";
      const double failedAt = TimeOf(run.out, prefix + retry);
      ASSERT_GT(failedAt, 0) << format << retry << run.out;
      // Load i + 1 is the one that retry i + 1 starts. For i = 2 the line reads "retry 3 in 8 s",
      // and loads[3] must begin 8 s after that failure.
      EXPECT_NEAR(loads[i + 1] - failedAt, delays[i], 0.1) << format << retry;
    }
  }
  EXPECT_TRUE(Has(run.out, " ad banner - load failed (code 204: No fill); not retried")) << run.out;
  EXPECT_TRUE(Has(run.out, " ad app_open - load failed (code 204: No fill); not retried"))
      << run.out;
}

TEST_F(HubTest, TheTestCourseTracesThePlayersRaceIntoTheKillBarAndBackAtItsCheckpoint) {
  // Along the lane from checkpoint 0, over the hurdle, into the kill bar;
  // back at checkpoint 3, on into the bar again: the same death, so the
  // player came back at the checkpoint it had reached.
  const std::string script = Script(
      "at 1 hold up 4.6\n"
      "at 3.55 key space\n"
      "at 7.55 hold up 1.5\n");
  // The seed fixes the random draws, so the bots behave alike in every run. The second death has
  // to come before about second 9, or its return two seconds later would miss the end at 11.
  const RunResult run = RunHub("--headless --scene TemplateTestCourse --seconds 11 --seed 7 --trace "
                               "--script " +
                               script + Profile());
  ASSERT_EQ(run.status, 0) << run.out;
  std::vector<std::string> game;
  for (const std::string& line : Lines(run.out)) {
    // Bots log the same kinds of events, marked with bot=, and are dropped. Cutting through the
    // first space removes the time: "5.2 game death kill" becomes "game death kill".
    if (Has(line, " game ") && !Has(line, "bot=")) game.push_back(line.substr(line.find(' ') + 1));
  }
  // Comparing the whole list checks the order as well, and that the player has no other game
  // event, such as a checkpoint reached twice.
  EXPECT_EQ(game, (std::vector<std::string>{"game checkpoint 1", "game checkpoint 2",
                                            "game checkpoint 3", "game death kill",
                                            "game respawn checkpoint=3", "game death kill",
                                            "game respawn checkpoint=3"}))
      << run.out;
  std::vector<double> deaths;
  std::vector<double> returns;
  for (const std::string& line : Lines(run.out)) {
    if (Has(line, "bot=")) continue;
    // std::stod reads the number at the start of the line and stops at the space behind it.
    if (Has(line, " game death kill")) deaths.push_back(std::stod(line));
    if (Has(line, " game respawn")) returns.push_back(std::stod(line));
  }
  ASSERT_EQ(deaths.size(), 2u);
  ASSERT_EQ(returns.size(), 2u);
  // The checkpoint manager's two seconds.
  EXPECT_NEAR(returns[0] - deaths[0], 2.0, 0.05);
  EXPECT_NEAR(returns[1] - deaths[1], 2.0, 0.05);
}

TEST_F(HubTest, BadOptionsAndFilesExitWithStatusTwo) {
  struct Case {
    std::string arguments;
    std::string message;
  };
  // The first line is valid and the second is not, so the expected "script.txt:2" also proves that
  // the error names the right line.
  const std::string bad = Script("at 1 tap Settings\nat two quit\n");
  // Numbers fail in different ways: 1e400 exceeds the largest double, about 1.8e308, and counts as
  // no number; nan is read but fails the lower bound; 99999999999999999999 does not fit in 64
  // bits.
  for (const Case& c :
       {Case{"--bogus", "unknown option \"--bogus\""},
        Case{"--seconds", "--seconds needs a number"}, Case{"--seconds -3", "of at least 0"},
        Case{"--seed x", "--seed needs a whole number"},
        Case{"--device /no/such/file.json", "--device: no such file"},
        Case{"--data /no/such/folder", "--data: no such folder"},
        Case{"--script /no/such/script.txt", "--script: no such file"},
        Case{"--script " + bad, "script.txt:2: \"two\" is not a time"},
        // Lengths whose count of frames does not fit, or is no number.
        Case{"--seconds 1e18", "--seconds 1e18 is more frames than a run can count"},
        Case{"--seconds 1e400", "--seconds needs a number"}, Case{"--seconds nan", "of at least 0"},
        Case{"--frames 99999999999999999999", "--frames needs a whole number from 0 to"},
        Case{"--frames -1", "--frames needs a whole number"},
        Case{"--screenshot x.png --at 1e17", "--at 1e17 is too far in the game"},
        Case{"--screenshot x.png --at inf", "--at needs seconds"}}) {
    const RunResult run = RunHub(c.arguments + Profile(), /*withStderr=*/true);
    // Status 2 stands for options or files the program refuses; output that cannot be written
    // gives 1, as the last test checks.
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_TRUE(Has(run.out, c.message)) << c.arguments << ": " << run.out;
  }
  const RunResult help = RunHub("--help");
  // Zero is the boundary of "at least 0" and must be accepted, where -3 above is refused.
  EXPECT_EQ(RunHub("--seconds 0" + Profile()).status, 0) << "the largest and smallest still run";
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(Has(help.out, "--dump-ui"));
  EXPECT_TRUE(Has(help.out, "--script FILE"));
}

// Each file the game keeps in the profile folder, replaced by something
// that is not a file: the game says so and reaches the home screen, never
// blocking on it.
TEST_F(HubTest, ProfileEntriesThatAreNotFilesAreRefusedAndTheHubReachesHome) {
  // Four names in two forms make eight runs.
  for (const char* name :
       {"prefs.sqlite", "prefs.sqlite-wal", "analytics_events.jsonl", "notifications.json"}) {
    for (bool pipe : {true, false}) {
      SCOPED_TRACE(std::string(name) + (pipe ? " as a named pipe" : " as a folder"));
      // Each combination gets a profile folder of its own, so an entry replaced in one run cannot
      // affect the next.
      const std::string profile = dir_.File(std::string("p-") + name + (pipe ? "-pipe" : "-dir"));
      std::filesystem::create_directories(profile);
      const std::string entry = profile + "/" + name;
      if (pipe) {
        // Opening a named pipe for reading normally waits until something opens it for writing,
        // and nothing here does. A program that opened it like a plain file would hang.
        ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0);
      } else {
        std::filesystem::create_directory(entry);
      }
      // A run that blocks is killed, and fails, instead of holding the suite.
      const RunResult run = RunHub("--seconds 12 --trace --profile " + profile + NoAppOpen(),
                                   /*withStderr=*/true, /*killAfterSeconds=*/120);
      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_GT(TimeOf(run.out, " scene Home active"), 10.0) << run.out;
      EXPECT_TRUE(Has(run.out, entry)) << "the log line names the entry";
    }
  }
}

// A profile folder the game cannot write: what was saved still loads (the
// music switched off shows Off), and the game says once that nothing will be
// saved. The second run is made by a user without write access.
TEST_F(HubTest, AProfileThatCannotBeWrittenStillLoadsItsSavedValues) {
  const std::string profile = dir_.File("profile");
  const std::string musicOff = Script(
      "at 12 tap Settings\n"
      "at 13 tap Hub/PopupCanvas/SettingPopup/Main/MusicButton\n");
  // The first run has to save the setting with normal permissions; the second has nothing to load
  // otherwise.
  ASSERT_EQ(RunHub("--seconds 14 --script " + musicOff + Profile() + NoAppOpen()).status, 0);

  const std::string openSettings = Script("at 12 tap Settings\n");
  const std::string out = dir_.File("out.txt");
  // The output file is created and opened to all beforehand, because the shell that redirects into
  // it runs as the unprivileged user and might not be allowed to create it.
  std::ofstream(out).close();
  std::filesystem::permissions(out, std::filesystem::perms::all);
  engine::testing::OpenToEveryone(profile + "/prefs.sqlite");
  engine::testing::OpenToEveryone(openSettings);
  engine::testing::OpenToEveryone(dir_.File("no_app_open.json"));
  // Without the write bit the folder refuses new files, including those SQLite makes beside its
  // database. Root ignores this bit, hence the unprivileged run.
  std::filesystem::permissions(profile, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  const std::string command = "timeout -s KILL 120 " + std::string(HUB_BINARY) +
                              " --seconds 13 --dump-ui --script " + openSettings + Profile() +
                              NoAppOpen() + " >" + out + " 2>&1";
  const int status = engine::testing::RunUnprivileged([&] {
    const int s = std::system(command.c_str());
    // A command ended by a signal has no exit status; 98 stands in for it, so the check for 0
    // below fails.
    return WIFEXITED(s) ? WEXITSTATUS(s) : 98;
  });
  // Restored before the checks, so it happens whatever they find. Files in a folder can only be
  // deleted while the folder is writable, which the cleanup of the temporary folder needs.
  std::filesystem::permissions(profile, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  std::ifstream in(out);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 0) << text;
  EXPECT_TRUE(Has(text, "Hub/PopupCanvas/SettingPopup/Main/MusicButton/Off text")) << text;
  // Seeing Off without On shows that the saved value was applied to the button, not just that both
  // labels exist.
  EXPECT_FALSE(Has(text, "Hub/PopupCanvas/SettingPopup/Main/MusicButton/On text")) << text;
  EXPECT_TRUE(Has(text, "nothing will be saved this run")) << text;
}

TEST_F(HubTest, TraceThatCannotBeWrittenFailsTheRun) {
  const std::string errors = dir_.File("errors.txt");
  // Each write to /dev/full fails as if the disk were full. Errors go to a separate file, so the
  // message can still be read.
  const std::string command = "timeout -s KILL 120 " + std::string(HUB_BINARY) +
                              " --seconds 1 --trace" + Profile() + " >/dev/full 2>" + errors;
  const int status = std::system(command.c_str());
  // The exit status has a meaning only after a normal exit, so a crash or the kill by timeout
  // stops the test here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(errors);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(Has(text, "hub: cannot write the standard output")) << text;
}

}  // namespace
