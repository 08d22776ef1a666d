// A wave against the player of the tsunami run: through the 67 health it
// kills from any health, once, and leaves a hurt, dead or shielded player be.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "template/shield/shield_component.h"
#include "tests/games/tsunami/run_hit_fixture.h"

namespace tsunami::testing {
namespace {

class TBCharacterControllerTest : public RunHitFixture {
 protected:
  // Read anew on each call, so a wave is placed relative to where the player stands at that
  // moment.
  glm::vec3 PlayerPosition() const { return player_.character.object->transform().position(); }
};

TEST_F(TBCharacterControllerTest, AWaveSweepingThePlayerKillsOnceFromFullHealth) {
  // The call raises the current health along with the maximum, from 100 to 2100, so a fixed damage
  // sized for the base health would not be enough to kill.
  player_.heal->AddMaxHealth(2000);  // well above the 67 game's base health
  ASSERT_EQ(player_.heal->GetHealth(), 2100);
  int shows = 0;
  // The signal is shared by all popups and is raised on showing and hiding. The handler therefore
  // looks at this popup's own state and would also count a second raise while it is open.
  engine::ScopedConnection watch = frame::BasePopup::OnVisibilityChanged.Connect([&] {
    if (player_.popup->isShow) ++shows;
  });
  // A wave comes down the lane from behind and runs on past the body.
  WaveAt(PlayerPosition() + glm::vec3(0.0f, 0.0f, -8.0f), 10.0f);
  // Long enough for the wave to reach the body, pass through it and leave, and for the death popup
  // to open. A second hit on the way through would show in the counts below.
  Seconds(2.5f);
  EXPECT_EQ(player_.heal->GetHealth(), 0);
  EXPECT_TRUE(player_.heal->IsDead());
  EXPECT_EQ(DeathEvents(), 1);
  EXPECT_EQ(Param(LastEvent("player_dead_game_tsunami_run"), "checkpoint_index"), "0");
  EXPECT_TRUE(player_.popup->isShow);
  EXPECT_EQ(shows, 1);
  EXPECT_FALSE(player_.graphic->activeSelf());
  EXPECT_EQ(audio_->played, std::vector<std::string>{"dead"});
  EXPECT_EQ(HitLines(), std::vector<std::string>{"game wave_hit character=Player"});
}

TEST_F(TBCharacterControllerTest, AHurtOrDeadPlayerAndAnotherTagAreLeftAlone) {
  struct Case {
    const char* name;
    // The function puts the player in the row's state. It is a std::function because the lambdas
    // capture the fixture.
    std::function<void()> before;
    std::string_view tag;
  };
  const std::vector<Case> cases = {
      {"in the hurt window", [this] { player_.heal->ChangeHealth(-10); Seconds(1.5f); }, kWaveTag},
      {"dead, after the death's first 2 s", [this] { player_.heal->ChangeHealth(-10000); Seconds(3.0f); }, kWaveTag},
      {"an enemy in place of a wave", [] {}, g67::kEnemyTag},
      {"an untagged object", [] {}, "Untagged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The revival undoes the hurt or death left by the row before, and the 3 s let it settle
    // before the new state is made.
    player_.heal->RevivalNoADS();
    Seconds(3.0f);
    c.before();
    // Taken after the row's own damage, so the checks compare against the state just before the
    // contact. The dead row already has a death event and a sound by then.
    const int health = player_.heal->GetHealth();
    const int deaths = DeathEvents();
    const std::size_t sounds = audio_->played.size();
    // The wave gets 0 where the sweeping one got 10, and stands 3 in front of the player. The
    // contact is passed to the controller by hand.
    controller_->OnTriggerEnter(ColliderOf(WaveAt(PlayerPosition() + glm::vec3(0.0f, 0.0f, 3.0f), 0.0f, c.tag)));
    EXPECT_EQ(player_.heal->GetHealth(), health);
    EXPECT_EQ(DeathEvents(), deaths);
    EXPECT_EQ(audio_->played.size(), sounds);
    EXPECT_TRUE(HitLines().empty());
  }
}

TEST_F(TBCharacterControllerTest, WithTheShieldOnOnlyTheSoundPlays) {
  Build([&] { Create("Shield").AddComponent<tmpl::ShieldComponent>().SetShield(true); });
  controller_->OnTriggerEnter(ColliderOf(WaveAt(PlayerPosition() + glm::vec3(0.0f, 0.0f, 3.0f))));
  // The death sound comes before or apart from the shield check. Health, hurt state, death event
  // and popup all stay as they were.
  EXPECT_EQ(audio_->played, std::vector<std::string>{"dead"});
  EXPECT_EQ(player_.heal->GetHealth(), 100);
  EXPECT_FALSE(player_.heal->IsHurt());
  EXPECT_FALSE(player_.heal->IsDead());
  EXPECT_EQ(DeathEvents(), 0);
  EXPECT_FALSE(player_.popup->isShow);
}

}  // namespace
}  // namespace tsunami::testing
