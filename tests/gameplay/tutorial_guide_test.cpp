// The tutorial pointer visuals and the punch wall hook they build on.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "gameplay/hooks/punch_wall_hook.h"
#include "gameplay/steps/tutorial_guide.h"
#include "tests/gameplay/gameplay_fixture.h"

namespace gameplay {
namespace {

// Builds a guide with its three visuals: a hand, a tap gesture and a line. No test runs until all
// of them are linked, since the guide's setup callback takes the finished pointers.
class TutorialGuideTest : public testing::GameplayFixture {
 protected:
  void SetUp() override {
    GameplayFixture::SetUp();
    Build([this] {
      hands_ = &Create("Hands");
      hand_ = &Create("Hand", &hands_->transform());
      // A scale other than 1 makes it visible whether detaching restores the hand's own scale or
      // leaves the one it had on a button.
      hand_->transform().SetLocalScale(engine::Vec3(2.5f));
      tap_ = &Create("Tap");
      engine::GameObject& lineObject = Create("Line");
      engine::LineRenderer& renderer = lineObject.AddComponent<engine::LineRenderer>();
      line_ = &lineObject.AddComponentWith<GuideLine>([&](GuideLine& l) { l.m_line = &renderer; });
      // Starts hidden, so that the test can tell that ShowLine switches it on.
      lineObject.SetActive(false);
      guide_ = &Create("Guide").AddComponentWith<TutorialGuide>([this](TutorialGuide& g) {
        g.m_pointGesture = hand_;
        g.m_tapGesture = tap_;
        g.m_line = line_;
      });
    });
  }

  engine::GameObject* hands_ = nullptr;
  engine::GameObject* hand_ = nullptr;
  engine::GameObject* tap_ = nullptr;
  GuideLine* line_ = nullptr;
  TutorialGuide* guide_ = nullptr;
};

TEST_F(TutorialGuideTest, TheLineRunsJustAboveItsStartToHalfAUnitAboveItsEnd) {
  engine::GameObject& player = Create("Player");
  engine::GameObject& sign = Create("Sign");
  player.transform().SetPosition({1.0f, 2.0f, 3.0f});
  sign.transform().SetPosition({-4.0f, 0.0f, 8.0f});
  guide_->ShowLine(player.transform(), sign.transform());
  EXPECT_TRUE(line_->gameObject().activeSelf());
  EXPECT_TRUE(line_->m_fixedY);
  // The points are read after a frame, once the line has placed itself. The start is raised by
  // 0.05, from y 2 to 2.05, and the end by 0.5, from y 0 to 0.5.
  Step();
  const engine::LineRenderer& renderer = *line_->m_line;
  ASSERT_EQ(renderer.positionCount(), 2);
  EXPECT_EQ(renderer.GetPosition(0), engine::Vec3(1.0f, 2.05f, 3.0f));
  EXPECT_EQ(renderer.GetPosition(1), engine::Vec3(-4.0f, 0.5f, 8.0f));
  player.transform().SetPosition({2.0f, 2.0f, 3.0f});  // followed every frame
  Step();
  EXPECT_EQ(renderer.GetPosition(0).x, 2.0f);
  guide_->HideAll();
  EXPECT_FALSE(line_->gameObject().activeSelf());
  EXPECT_FALSE(hand_->activeSelf());
}

TEST_F(TutorialGuideTest, TheHandPointsMirroredOrNotAndDetachesHiddenAtItsOwnScale) {
  engine::GameObject& sign = Create("Sign");
  sign.transform().SetPosition({3.0f, 1.0f, 0.0f});
  // Mirroring is a negative x scale. The second identical call below guards against code that
  // flips the sign each time: it would turn the hand back.
  guide_->PointAt(sign.transform(), true);
  EXPECT_TRUE(hand_->activeSelf());
  EXPECT_EQ(hand_->transform().position(), engine::Vec3(3.0f, 1.0f, 0.0f));
  EXPECT_LT(hand_->transform().localScale().x, 0.0f);
  guide_->PointAt(sign.transform(), true);  // already mirrored: stays so
  EXPECT_LT(hand_->transform().localScale().x, 0.0f);
  guide_->PointAt(sign.transform(), false);
  EXPECT_GT(hand_->transform().localScale().x, 0.0f);

  engine::GameObject& button = Create("Button");
  button.transform().SetPosition({9.0f, 9.0f, 0.0f});
  // On a button the hand becomes its child, at local position zero and scale 1, so it follows the
  // button and drops its own 2.5.
  guide_->AttachPointer(button.transform());
  EXPECT_EQ(hand_->transform().parent(), &button.transform());
  EXPECT_EQ(hand_->transform().localPosition(), engine::Vec3(0.0f));
  EXPECT_EQ(hand_->transform().localScale(), engine::Vec3(1.0f));
  EXPECT_TRUE(hand_->activeSelf());

  guide_->DetachPointer();
  // The second call finds the hand already detached and must keep the restored parent, scale and
  // hidden state.
  guide_->DetachPointer();
  EXPECT_EQ(hand_->transform().parent(), &hands_->transform());
  EXPECT_EQ(hand_->transform().localScale(), engine::Vec3(2.5f));
  EXPECT_FALSE(hand_->activeSelf());

  // Pointing again after a detach must show the hand, which the detach had switched off.
  guide_->PointAtPosition({0.0f, 4.0f, 0.0f});
  EXPECT_EQ(hand_->transform().position(), engine::Vec3(0.0f, 4.0f, 0.0f));
  EXPECT_TRUE(hand_->activeSelf());
  guide_->HidePointer();
  EXPECT_FALSE(hand_->activeSelf());

  guide_->SetTapGesture(false);
  EXPECT_FALSE(tap_->activeSelf());
  guide_->SetTapGesture(true);
  EXPECT_TRUE(tap_->activeSelf());
}

// The punch wall game's walls, as its scene would install them.
class FakeWalls : public PunchWallWalls {
 public:
  // Static because the lookup is a lambda without captures and can reach nothing local to the
  // test.
  static inline FakeWalls* live = nullptr;
  double appliedWith = 0.0;
  // Reads the multiplier at the moment of the call, so the test sees the value that was set before
  // it and not one taken at installation.
  void ApplyWallMultiplier() override { appliedWith = PunchWallHook::WallMultiplier(); }
};

TEST_F(TutorialGuideTest, ThePunchWallHookReadsAbsentOutsideItsGameAndStartsEachRunAfresh) {
  EXPECT_EQ(PunchWallHook::WallMultiplier(), 1.0);
  EXPECT_EQ(PunchWallHook::WallManager(), nullptr);
  // The lookup is asked anew each time: it gives null now and the walls object once live is set,
  // without being installed again.
  PunchWallHook::SetWallManagerLookup([]() -> PunchWallWalls* { return FakeWalls::live; });
  EXPECT_EQ(PunchWallHook::WallManager(), nullptr);  // installed, but no scene of the game
  FakeWalls walls;
  FakeWalls::live = &walls;
  PunchWallHook::SetWallMultiplier(2.5);
  if (PunchWallWalls* manager = PunchWallHook::WallManager()) manager->ApplyWallMultiplier();
  EXPECT_EQ(walls.appliedWith, 2.5);
  // The walls object is a local of this test, so the static pointer to it is cleared before the
  // object goes away.
  FakeWalls::live = nullptr;

  PunchWallHook::SetAscendLevel(2);
  PunchWallHook::SetBodyPartStrength(1, 30.0);
  // Valid body parts are 0 to 2. Index 7 has to leave all three stored strengths as they were,
  // which the array comparison confirms.
  PunchWallHook::SetBodyPartStrength(7, 30.0);  // refused
  EXPECT_EQ(PunchWallHook::m_bodypartStrength(), (std::array<double, 3>{0.0, 30.0, 0.0}));
  // Set to 2.5, level 2 and strength 30 above, the values must be back at 1, 0 and 0 after a
  // restart, so that one run does not leak into the next.
  RestartRuntime();
  EXPECT_EQ(PunchWallHook::WallMultiplier(), 1.0);
  EXPECT_EQ(PunchWallHook::AscendLevel(), 0);
  EXPECT_EQ(PunchWallHook::BodyPartStrength(1), 0.0);
  // Takes the lookup out by hand so that tests running later do not find it installed.
  PunchWallHook::SetWallManagerLookup(nullptr);
}

}  // namespace
}  // namespace gameplay
