// Leaving a round and coming back: a second hub run on the profile of a
// round played to a rebirth gives back what the first run saved.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/hub_run.h"

namespace {

using hub_test::Has;
using hub_test::Lines;
using hub_test::RunHub;

// The fields of the last trace line starting with "game <event> ", as
// key -> value ("slot=7" -> {"slot", "7"}); the event's first field (no
// '=') is kept under "".
std::map<std::string, std::string> LastFields(const std::string& trace, const std::string& event) {
  std::map<std::string, std::string> fields;
  const std::string marker = " game " + event + " ";
  for (const std::string& line : Lines(trace)) {
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    fields.clear();
    std::istringstream in(line.substr(at + marker.size()));
    for (std::string field; in >> field;) {
      const std::size_t eq = field.find('=');
      if (eq == std::string::npos) {
        fields[""] = field;
      } else {
        fields[field.substr(0, eq)] = field.substr(eq + 1);
      }
    }
  }
  return fields;
}

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> out;
  std::istringstream in(list);
  for (std::string item; std::getline(in, item, ',');) out.push_back(item);
  return out;
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
  for (const std::string& i : items) {
    if (i == item) return true;
  }
  return false;
}

class TsunamiRestartTest : public hub_test::HubRunFixture {};

TEST_F(TsunamiRestartTest, ASecondRunGivesBackTheBaseHotBarSpeedRebirthAndTutorial) {
  struct Case {
    const char* scene;
    const char* script;
    int seconds;
    // The gift stays on the hot-bar unless the steal found it full (five):
    // a full hot-bar makes room by discarding its newest.
    bool giftOnHotBar;
  };
  const Case cases[] = {
      {"TsunamiBrainrot", "tsunami_playthrough.txt", 160, true},
      {"EscapeTheLogs", "escape_logs_playthrough.txt", 160, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::string profile = " --profile " + dir_.File(std::string("profile-") + c.scene);
    const std::string play = std::string("--headless --play ") + c.scene + " --trace --seed 7";
    const hub_test::RunResult first =
        RunHub(play + " --seconds " + std::to_string(c.seconds) + " --script " + TSUNAMI_TEST_DIR + "/" +
                   c.script + profile,
               false, 280);
    ASSERT_EQ(first.status, 0) << first.out;
    // What the first run did: the slot it placed on, the gift and the
    // stolen brainrot in the hot-bar, one more slot, one rebirth, one level
    // bought after it.
    const std::string placedSlot = LastFields(first.out, "brainrot_placed user=0")["slot"];
    const std::string gift = LastFields(first.out, "gift")["kind"];
    const std::string stolen = LastFields(first.out, "brainrot_stolen")["kind"];
    ASSERT_FALSE(placedSlot.empty() || gift.empty() || stolen.empty()) << first.out;
    ASSERT_EQ(LastFields(first.out, "slot_unlocked")[""], "11") << first.out;
    ASSERT_EQ(LastFields(first.out, "rebirth")["count"], "1") << first.out;
    ASSERT_EQ(LastFields(first.out, "speed_bought")["level"], "21") << first.out;
    EXPECT_TRUE(Has(first.out, " game round_start slots=10 filled=- hotbar=- rebirths=0 multiplier=1\n"));

    const hub_test::RunResult second = RunHub(play + " --seconds 14" + profile, false, 120);
    ASSERT_EQ(second.status, 0) << second.out;
    std::map<std::string, std::string> round = LastFields(second.out, "round_start");
    EXPECT_EQ(round["slots"], "11");
    const std::vector<std::string> filled = Split(round["filled"]);
    bool slotBack = false;
    for (const std::string& f : filled) slotBack = slotBack || f.rfind(placedSlot + ":", 0) == 0;
    EXPECT_TRUE(slotBack) << round["filled"] << " lacks slot " << placedSlot;
    const std::vector<std::string> hotBar = Split(round["hotbar"]);
    EXPECT_EQ(Contains(hotBar, gift), c.giftOnHotBar) << round["hotbar"];
    EXPECT_TRUE(Contains(hotBar, stolen)) << round["hotbar"];
    EXPECT_EQ(round["rebirths"], "1");
    EXPECT_EQ(round["multiplier"], "1.5");
    std::map<std::string, std::string> shop = LastFields(second.out, "speed_shop");
    EXPECT_EQ(shop["levels"], "1");
    EXPECT_EQ(shop["level"], "21");
    EXPECT_EQ(shop["price"], "271") << "(long)(1.167 x 233)";
    EXPECT_TRUE(Has(second.out, " game tutorial done\n")) << "a finished tutorial";
    EXPECT_FALSE(Has(second.out, " game tutorial_step ")) << second.out;
  }
}

}  // namespace
