// Speed levels, the rewarded boost, slow mode and the revive countdown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/games/g67/g67_fixture.h"

namespace g67::testing {
namespace {

// Steps the player's speed component through the rewarded boost, slow mode and level changes, and
// the revive popup through its countdown. SetUp runs the base fixture first, then builds a lane
// without a wave manager and spawns one player on it. GetSpeedLevel gives the earned level,
// CurrentLevel the level moved at, which the boost doubles. The motor gets 0.3 per level moved at,
// so level 20 gives 6.0 and the doubled 40 gives 12.0.
class G67SpeedTest : public G67Fixture {
 protected:
  void SetUp() override {
    G67Fixture::SetUp();
    BuildLane({}, /*withManager=*/false);
    player_ = SpawnPlayer();
  }
  float Speed() const { return player_.character.normal->MaxStableMoveSpeed; }

  Player player_;
};

TEST_F(G67SpeedTest, TheBoostDoublesTheLevelForSixtySeconds) {
  G67_CharacterSpeed& speed = *player_.speed;
  EXPECT_EQ(speed.GetSpeedLevel(), 20.0f);  // whatever the scene held
  speed.DoubleSpeed(2);
  EXPECT_EQ(speed.CurrentLevel(), 40);
  EXPECT_FLOAT_EQ(Speed(), 12.0f);
  EXPECT_FLOAT_EQ(player_.character.normal->MaxAirMoveSpeed, 12.0f);
  EXPECT_EQ(speed.GetSpeedLevel(), 20.0f);
  EXPECT_FALSE(player_.boost->_buttonSpeed->interactable());
  Seconds(30.0f);
  const float fill = player_.boost->_imageFill->fillAmount();
  EXPECT_NEAR(fill, 0.5f, 0.01f);
  speed.DoubleSpeed(2);  // while running: nothing, the button is not restarted
  EXPECT_EQ(speed.CurrentLevel(), 40);
  EXPECT_NEAR(player_.boost->_imageFill->fillAmount(), fill, 1e-6f);
  // 30 + 29.75 = 59.75 s is still inside the boost, and the next half second ends at 60.25 s, just
  // past it. Had the second DoubleSpeed call restarted the time, the boost would still be active
  // there.
  Seconds(29.75f);
  EXPECT_TRUE(speed.isDoubleSpeedActive);
  Seconds(0.5f);
  EXPECT_FALSE(speed.isDoubleSpeedActive);
  EXPECT_EQ(speed.CurrentLevel(), 20);
  EXPECT_FLOAT_EQ(Speed(), 6.0f);
  EXPECT_TRUE(player_.boost->_buttonSpeed->interactable());
  EXPECT_EQ(player_.boost->_imageFill->fillAmount(), 1.0f);
  EXPECT_TRUE(player_.boost->_adsImage->activeSelf());
}

TEST_F(G67SpeedTest, ChangesDuringTheBoostOutliveIt) {
  struct Case {
    const char* name;
    std::function<void(G67_CharacterSpeed&)> change;
    int during;  // the level moved at during the boost
    float after;
  };
  const std::vector<Case> cases = {
      {"an upgrade", [](G67_CharacterSpeed& s) { EXPECT_EQ(s.AddSpeedLevels(1), 21.0f); }, 42, 21.0f},
      {"a reset after upgrades",
       [](G67_CharacterSpeed& s) {
         s.AddSpeedLevels(5);
         s.ResetSpeed();
       },
       40, 20.0f},
      {"a level set", [](G67_CharacterSpeed& s) { s.SetSpeedLevel(33); }, 66, 33.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G67_CharacterSpeed& speed = *player_.speed;
    // The cases share one player, so each must start from level 20 again.
    speed.ResetSpeed();
    speed.DoubleSpeed(2);
    Seconds(10.0f);
    c.change(speed);
    // The boost doubles the level as it stands now: (20 + 1) * 2 = 42, 20 * 2 = 40, 33 * 2 = 66.
    EXPECT_EQ(speed.CurrentLevel(), c.during);
    EXPECT_EQ(speed.GetSpeedLevel(), c.after);
    // 10 + 51 = 61 s ends the boost, which also lets the next case start its own.
    Seconds(51.0f);
    EXPECT_FALSE(speed.isDoubleSpeedActive);
    EXPECT_EQ(speed.GetSpeedLevel(), c.after);
    EXPECT_FLOAT_EQ(Speed(), c.after * 0.3f);
  }
}

TEST_F(G67SpeedTest, SlowModeMovesAtTheBaseLevelAndTogglingTwiceRestores) {
  G67_CharacterSpeed& speed = *player_.speed;
  speed.AddSpeedLevels(10);
  EXPECT_FLOAT_EQ(Speed(), 9.0f);
  speed.ToggleSlowMode();
  EXPECT_FLOAT_EQ(Speed(), 6.0f);
  speed.AddSpeedLevels(5);  // the level moves on, the speed stays slow
  EXPECT_FLOAT_EQ(Speed(), 6.0f);
  EXPECT_EQ(speed.GetSpeedLevel(), 35.0f);
  speed.ToggleSlowMode();
  // The levels added while slow count on leaving it: 35 * 0.3 = 10.5.
  EXPECT_FLOAT_EQ(Speed(), 10.5f);
}

TEST_F(G67SpeedTest, TheReviveCountdownShowsTenToOneAndClosesItselfAtZero) {
  StartAds();
  G67_RevicePopup& popup = *player_.popup;
  popup.Show();
  EXPECT_EQ(popup._Cooldowntext->text(), "10");
  Seconds(0.5f);
  // The text rounds the time left up: 9.5 s reads 10, and 0.5 s reads 1 with a fill of 0.5 / 10 =
  // 0.05.
  EXPECT_EQ(popup._Cooldowntext->text(), "10");
  Seconds(9.0f);  // 9.5 s in: the last second
  EXPECT_EQ(popup._Cooldowntext->text(), "1");
  EXPECT_NEAR(popup._fillCircle->fillAmount(), 0.05f, 1e-3f);
  EXPECT_TRUE(popup.isShow);
  Seconds(0.5f);
  EXPECT_FALSE(popup.isShow);
  EXPECT_FALSE(popup.running);
  EXPECT_EQ(popup._Cooldowntext->text(), "0");
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_close_popup");
}

}  // namespace
}  // namespace g67::testing
