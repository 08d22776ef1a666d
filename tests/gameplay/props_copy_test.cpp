// Instantiate copies the scene data of each level prop whole and leaves the
// original's run state (its tweens, the resolved path) behind.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/motor/kinematic_mover.h"
#include "gameplay/props/breakable_platform_manager.h"
#include "gameplay/props/closing_walls.h"
#include "gameplay/props/moving_platform.h"
#include "gameplay/props/rotating_platform.h"
#include "gameplay/props/sequence_players.h"
#include "gameplay/props/tween_players.h"
#include "tests/support/copied_settings.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay {
namespace {

using engine::GameObject;
using engine::testing::CopiedKind;

// The lookup result is dereferenced without a test, so the object must already carry a T.
template <typename T>
const T& Get(const GameObject& go) {
  return *go.GetComponent<T>();
}

// Only x varies between calls, so Setting(1) and Setting(2) stay distinguishable while every other
// value is fixed.
VectorTweenSetting Setting(float x) {
  VectorTweenSetting s;
  s.to = {x, 1, 2};
  s.duration = 3.0f;
  s.startFromCurrent = false;
  return s;
}

class PropsCopyTest : public engine::testing::RuntimeFixture {
 protected:
  GameObject& Other(const char* name) { return Create(name); }

  // Builds one entry per prop: a function that fills the fields and, where a prop needs it, a
  // Prepare step or an extra Expect check. The names start and end refer to scene objects rather
  // than locals, so the lambdas that capture them by reference can still use them after this
  // method has returned.
  std::vector<CopiedKind> Kinds() {
    GameObject& start = Other("Start");
    GameObject& end = Other("End");
    return {
        CopiedKind::Of<MovingPlatform>("MovingPlatform",
                                       [&](MovingPlatform& p) {
                                         // These two are references to objects outside the
                                         // platform, unlike the plain values that follow.
                                         p.m_start = start;
                                         p.m_end = end;
                                         p.m_waitTime = 1.0f;
                                         p.m_moveSpeed = 2.0f;
                                         p.m_useOffset = true;
                                         p.m_offset = {1, 2, 3};
                                         p.m_percentStart = 10.0f;
                                         p.m_percentEnd = 90.0f;
                                         p.m_startDelay = 0.5f;
                                         // This lookup can only find a mover if the Prepare step
                                         // below has already put one on the same object.
                                         p.Mover =
                                             p.gameObject().GetComponent<engine::KinematicMover>();
                                       })
            .Prepare([](GameObject& go) { go.AddComponent<engine::KinematicMover>(); }),
        CopiedKind::Of<RotatingPlatform>("RotatingPlatform",
                                         [](RotatingPlatform& p) {
                                           p.m_rotateTime = 2.0f;
                                           p.m_rotateAround = {1, 0, 0};
                                           p.m_rotateAngle = 45.0f;
                                           p.m_rotateEase = engine::Ease::InOutSine;
                                         }),
        CopiedKind::Of<LocalPositionTweenPlayer, BaseTweenPlayer>("LocalPositionTweenPlayer",
                                                                  [](LocalPositionTweenPlayer& p) {
                                                                    // A player with PlayAtAwake set starts a tween when
                                                                    // it is created, which gives the handle comparison
                                                                    // below something to compare.
                                                                    p.PlayAtAwake = true;
                                                                    p.PlayOnEnable = true;
                                                                    p.m_setting = Setting(4);
                                                                  })
            .Expect([](const GameObject& original, const GameObject& copy) {
              // The setting has to match by value, while the handle checked next has to differ.
              EXPECT_EQ(Get<LocalPositionTweenPlayer>(copy).m_setting, Setting(4));
              // Equal handles would mean the copy had taken over the original's running tween, so
              // that stopping one player would also stop the other.
              EXPECT_NE(Get<LocalPositionTweenPlayer>(copy).tween(),
                        Get<LocalPositionTweenPlayer>(original).tween());
            }),
        CopiedKind::Of<LocalRotationSequence, BaseSequencePlayer>(
            "LocalRotationSequence",
            [](LocalRotationSequence& p) {
              p.PlayAtAwake = true;
              p.SetLoop = true;
              p.LoopCount = 3;
              // Two entries with different x values, so the list is neither empty nor a repeat of
              // one setting.
              p.m_setting = {Setting(1), Setting(2)};
            })
            .Expect([](const GameObject& original, const GameObject& copy) {
              // This check looks at the number of entries only: two went in, so two must arrive.
              EXPECT_EQ(Get<LocalRotationSequence>(copy).m_setting.size(), 2u);
              EXPECT_NE(Get<LocalRotationSequence>(copy).sequence(),
                        Get<LocalRotationSequence>(original).sequence());
            }),
        CopiedKind::Of<BreakablePlatformManager>("BreakablePlatformManager",
                                                 [](BreakablePlatformManager& m) {
                                                   m.timeBreak = 1.0f;
                                                   m.timeRevive = 2.0f;
                                                 }),
        CopiedKind::Of<ClosingWalls>("ClosingWalls",
                                     [&](ClosingWalls& w) {
                                       // The walls are two different objects, so a copy that mixed
                                       // up left and right would not go unnoticed by a comparison
                                       // of the fields.
                                       w.leftWall = start;
                                       w.rightWall = end;
                                       w.moveDistance = 3.0f;
                                       w.closeDuration = 1.0f;
                                       w.openDuration = 0.25f;
                                     }),
    };
  }
};

TEST_F(PropsCopyTest, InstantiateCopiesEverySetting) {
  for (const CopiedKind& kind : Kinds()) {
    // Adds the prop's name to any failure inside the loop, which would otherwise not say which
    // entry it came from.
    SCOPED_TRACE(kind.name);
    // Each kind gets a fresh object, so components added for one prop are not present on the next.
    kind.Run(runtime(), Create(kind.name));
  }
}

}  // namespace
}  // namespace gameplay
