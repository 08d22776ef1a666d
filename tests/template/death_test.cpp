/*
 * Walks characters into the course's kill block, or raises their hit events by hand, and checks
 * the change to the death state, the wait there and the return to normal. The motor's contact
 * marks the character dead through its set-up, the state machine then enters the death state, and
 * the end of that state brings the character back. StepUntil gives -1 when its condition never
 * held, so an ASSERT_GT against 0 means that it came true within the limit. One frame is one 0.02
 * s step, so respawn times turn directly into frame counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/primitive_colliders.h"
#include "tests/frame/trace_capture.h"
#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

class DeathTest : public CourseFixture {
 protected:
  // A character walking into the kill block (z = -8.5 .. -7.5).
  TemplateCharacter WalkIntoKillBlock() {
    // Starts 3.5 units short of the block's near face. The input stays as written here, so a test
    // must zero it after the death or the character walks on once it is alive.
    TemplateCharacter c = SpawnDriven({0, 0, -4});
    c.input().MoveInput = {0, 0, -1};
    return c;
  }
};

TEST_F(DeathTest, AKillContactKillsAndTheCharacterReturnsAfterTheRespawnTime) {
  TemplateCharacter c = WalkIntoKillBlock();
  int deathActions = 0;
  c.setup->OnDeathAction.Subscribe([&] { ++deathActions; });
  ASSERT_GT(StepUntil(60, [&] { return c.current() == c.death; }), 0);
  c.input().MoveInput = {0, 0, 0};
  EXPECT_TRUE(c.setup->IsDead);
  EXPECT_FALSE(c.motor->enabled());
  EXPECT_FALSE(c.motor->capsule()->enabled());
  EXPECT_EQ(c.motor->baseVelocity(), Vec3(0.0f));
  const Vec3 where = c.motor->transientPosition();

  // Dead for m_respawnTime (2 s, about 100 frames), lying still.
  const int frames = StepUntil(200, [&] { return deathActions > 0; });
  // 2 s at 0.02 s per frame is 100 frames; one frame either way leaves room for rounding in the
  // summed time.
  EXPECT_GE(frames, 99);
  EXPECT_LE(frames, 101);
  // The action fires and IsDead clears while the death state is still current. The change to
  // normal comes one frame later, which is why a single step follows before the next checks.
  EXPECT_EQ(c.current(), c.death);
  EXPECT_EQ(c.motor->transientPosition(), where);
  EXPECT_EQ(deathActions, 1);
  EXPECT_FALSE(c.setup->IsDead);
  Steps(1);
  EXPECT_EQ(c.current(), c.normal);
  EXPECT_TRUE(c.motor->enabled());
  EXPECT_TRUE(c.motor->capsule()->enabled());
  Steps(5);
  EXPECT_EQ(deathActions, 1);
  EXPECT_EQ(c.current(), c.normal);

  // Alive again: walks away from the block.
  c.input().MoveInput = {0, 0, 1};
  Steps(30);
  EXPECT_GT(c.motor->transientPosition().z, where.z + 2.0f);
  EXPECT_EQ(c.current(), c.normal);
}

TEST_F(DeathTest, DeathsAndReturnsAreTracedAndABotIsNamed) {
  frame::testing::TraceCapture trace;
  TemplateCharacter bot = WalkIntoKillBlock();  // driven by its AI brain
  TemplateCharacter player = Spawn({-20, 0, 20});
  ASSERT_GT(StepUntil(60, [&] { return bot.current() == bot.death; }), 0);
  bot.input().MoveInput = {0, 0, 0};
  player.setup->CheckKill(*course_.killBlock);
  player.setup->CheckKill(*course_.killBlock);  // already dead
  player.setup->CheckKill(*course_.ground);     // no kill tag
  // The bot died while stepping, before the player's direct calls, so its line comes first. Three
  // CheckKill calls leave one line, since only the first meets a living character and a kill tag.
  EXPECT_EQ(trace.GameLines(),
            (std::vector<std::string>{"game death kill bot=Driven", "game death kill"}));
  ASSERT_GT(StepUntil(200, [&] { return !bot.setup->IsDead && !player.setup->IsDead; }), 0);
  Steps(5);
  EXPECT_EQ(trace.GameLines(),
            (std::vector<std::string>{"game death kill bot=Driven", "game death kill",
                                      "game respawn bot=Driven", "game respawn"}));
}

TEST_F(DeathTest, TheDeathStateRaisesItsCompletionInEveryFrameUntilLeft) {
  TemplateCharacter c = WalkIntoKillBlock();
  // Four frames make 0.08 s and five make 0.10 s. A time between two multiples of the step keeps
  // rounding from moving the due frame.
  c.death->m_respawnTime = 0.09f;  // due in the fifth frame
  int completions = 0;
  // Subscribed after the set-up's handler: keeps the character dead.
  c.death->OnDeathStateComplete.Subscribe([&] {
    ++completions;
    c.setup->IsDead = true;
  });
  ASSERT_GT(StepUntil(60, [&] { return c.current() == c.death; }), 0);
  Steps(4);
  EXPECT_EQ(completions, 0);
  Steps(1);
  EXPECT_EQ(completions, 1);
  Steps(5);
  // One more for each of the five frames, 1 + 5 = 6: the completion is not raised just once.
  EXPECT_EQ(completions, 6);
  EXPECT_EQ(c.current(), c.death);
}

TEST_F(DeathTest, KillAndTrussInOneFrameDieFirstThenClimbOnceOnTheStaleRequest) {
  TemplateCharacter c = SpawnDriven({-20, 0, 20});
  Steps(3);
  c.death->m_respawnTime = 0.1f;
  int trussEntries = 0;
  CharacterState* last = c.current();
  EveryFrame([&] {
    // The hook runs before the controller, so it sees the state the previous frame left. Comparing
    // with the last one seen counts entries, not frames spent on the truss.
    if (c.current() == c.truss && last != c.truss) ++trussEntries;
    last = c.current();
  });

  // One motor update meets the kill block and the truss head-on.
  c.normal->OnWallHitEvent.Raise(*course_.trussBoxes[0], {0, 0, -1}, {0, 1, 7});
  c.normal->OnWallHitEvent.Raise(*course_.killBlock, {0, 0, 1}, {0, 1, -7.5f});
  EXPECT_TRUE(c.setup->TrussRequested);
  EXPECT_TRUE(c.setup->IsDead);
  Steps(1);
  EXPECT_EQ(c.current(), c.death);
  EXPECT_TRUE(c.setup->TrussRequested);  // not tested, so not consumed

  // Back to normal, then the stale request takes the character onto the
  // truss once; far from the tower, the climb ends at once.
  Steps(30);
  EXPECT_EQ(trussEntries, 1);
  EXPECT_FALSE(c.setup->TrussRequested);
  EXPECT_EQ(c.current(), c.normal);
}

TEST_F(DeathTest, TrussCheckOfTheStandardWiring) {
  TemplateCharacter c = SpawnDriven({0, 0, 4});
  Steps(2);
  engine::BoxCollider& truss = *course_.trussBoxes[0];
  struct Case {
    const char* what;
    engine::Collider* collider;
    Vec3 normal;
    float facing;
    bool before, after;  // TrussRequested
  };
  const Vec3 wall(0, 0, -1);
  const Case cases[] = {
      {"head-on", &truss, wall, 0, false, true},
      {"20 degrees", &truss, wall, 20, false, true},
      {"40 degrees cancels", &truss, wall, 40, true, false},
      {"floor-like hit keeps a request", &truss, glm::normalize(Vec3(0, 0.6f, -0.8f)), 40, true,
       true},
      {"off the truss layer keeps a request", course_.killBlock, wall, 40, true, true},
  };
  for (const Case& k : cases) {
    // The request is preset to a known value, so the result tells a check that writes it from one
    // that leaves it alone.
    c.setup->TrussRequested = k.before;
    c.motor->SetRotation(engine::AngleAxis(k.facing, engine::Vec3Up));
    c.setup->CheckTruss(*k.collider, k.normal);
    EXPECT_EQ(c.setup->TrussRequested, k.after) << k.what;
  }
  EXPECT_EQ(c.truss->currentTruss(), &truss);
}

}  // namespace
}  // namespace tmpl::testing
