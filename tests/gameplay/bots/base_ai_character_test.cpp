/*
 * Checks the arithmetic of the shared bot base class through a subclass that adds no behaviour.
 * The cases cover how climb speed combines a bonus and a multiplier, how a move direction becomes
 * a velocity and an animator speed, and where home is. The case tables spawn a new bot for each
 * row, so no speed or multiplier carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "gameplay/bots/base_ai_character.h"
#include "gameplay/bots/bot_animator_params.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay::testing {
namespace {

using engine::Vec3;

// The empty overrides keep the bot idle, so what the tests see comes from the base class and their
// own calls.
class Wanderer : public BaseAICharacter {
 public:
  void Restart() override {}
  void StartBehaviour() override {}
};

class BaseAICharacterTest : public engine::testing::RuntimeFixture {
 protected:
  Wanderer& Spawn(const Vec3& at = Vec3(0.0f)) {
    Wanderer* bot = nullptr;
    Build([&] {
      engine::GameObject& go = Create("Bot");
      // Placed before the bot component is added, because the home test expects the spawn point to
      // be home.
      go.transform().SetPosition(at);
      auto& anim = go.AddComponent<engine::Animator>();
      anim.SetRuntimeAnimatorController(BotAnimatorParams::Controller());
      bot = &go.AddComponent<Wanderer>();
      bot->m_anim = engine::Ref<engine::Animator>(&anim);
    });
    return *bot;
  }
};

TEST_F(BaseAICharacterTest, ClimbSpeedFollowsBonusAndMultiplier) {
  struct Case {
    std::string name;
    std::function<void(BaseAICharacter&)> steps;
    float climbSpeed;
  };
  const std::vector<Case> cases = {
      {"multiplier 1 then 2 on 12",
       [](BaseAICharacter& b) {
         // Written straight to the field, so the result must come from this 12 and not from the
         // starting speed: 12 x 2 / 1 = 24.
         b.m_climbSpeed = 12.0f;
         b.SetGlobalMultiplier(1.0f);
         b.SetGlobalMultiplier(2.0f);
       },
       24.0f},
      {"then a bonus of 5",
       [](BaseAICharacter& b) {
         b.SetGlobalMultiplier(2.0f);
         // The bonus is added before scaling: with a starting speed of 10, (10 + 5) x 2 = 30.
         b.SetClimbBonus(5.0f);
       },
       30.0f},
      // A multiplier of 0 leaves nothing to scale: the next one starts again
      // from the base speed and the last bonus instead of dividing by 0.
      {"bonus 5, multiplier 0 then 2",
       [](BaseAICharacter& b) {
         b.SetClimbBonus(5.0f);
         b.SetGlobalMultiplier(0.0f);
         b.SetGlobalMultiplier(2.0f);
       },
       30.0f},
      {"multiplier 0 then 3 without a bonus",
       [](BaseAICharacter& b) {
         b.SetGlobalMultiplier(0.0f);
         // With no bonus, the restart gives 10 x 3 = 30.
         b.SetGlobalMultiplier(3.0f);
       },
       30.0f},
  };
  for (const Case& c : cases) {
    Wanderer& bot = Spawn();
    c.steps(bot);
    EXPECT_TRUE(std::isfinite(bot.m_climbSpeed)) << c.name;
    EXPECT_FLOAT_EQ(bot.m_climbSpeed, c.climbSpeed) << c.name;
  }
}

TEST_F(BaseAICharacterTest, MoveDirectionIsNormalisedAndTheAnimatorWalksAtItsOwnSpeed) {
  // The first direction has length 5, so it normalises to (0.6, 0, 0.8), and speed 2 gives (1.2,
  // 0, 1.6). The second is too short to normalise and gives no movement.
  struct Case {
    Vec3 direction;
    float speed;
    Vec3 velocity;
    float animatorSpeed;
  };
  // m_moveSpeed is 5: the animator shows it whatever speed is given.
  const std::vector<Case> cases = {
      {{3.0f, 0.0f, 4.0f}, 2.0f, {1.2f, 0.0f, 1.6f}, 5.0f},
      {{0.0f, 0.0f, 1e-6f}, 2.0f, {0.0f, 0.0f, 0.0f}, 0.0f},
      // Short on the ground but long enough to normalise: it moves, the
      // animator stands.
      {{0.0f, 2.0f, 0.3f}, 1.0f, glm::normalize(Vec3(0.0f, 2.0f, 0.3f)), 0.0f},
  };
  for (const Case& c : cases) {
    Wanderer& bot = Spawn();
    bot.SetMoveDirection(c.direction, c.speed);
    EXPECT_NEAR(glm::length(bot.velocity() - c.velocity), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(bot.m_anim->GetFloat(BotAnimatorParams::Speed), c.animatorSpeed);
  }
}

TEST_F(BaseAICharacterTest, HomeIsWhereItWasCreatedUntilSetAgain) {
  Wanderer& bot = Spawn({1.0f, 0.0f, 2.0f});
  EXPECT_EQ(bot.homePosition(), Vec3(1.0f, 0.0f, 2.0f));
  // This moves the bot as well as recording the new home.
  bot.SetHomePosition({4.0f, 0.0f, 4.0f});
  EXPECT_EQ(bot.homePosition(), Vec3(4.0f, 0.0f, 4.0f));
  EXPECT_EQ(bot.transform().position(), Vec3(4.0f, 0.0f, 4.0f));
}

}  // namespace
}  // namespace gameplay::testing
