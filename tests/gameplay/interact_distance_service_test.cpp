/*
 * Checks two static services that poll registered items and tell them to enter or exit as an
 * actor's distance to them changes: one measures in 3D, the other only across the ground. Fake
 * items are registered by pointer, the service is started with an actor's transform, and a scan is
 * either called directly or reached by stepping frames. The items then show the result through
 * their inside flag, a shared log and the frames at which they were asked. Since the services
 * outlive a test, the fixture stops both after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "frame/util/routine_host.h"
#include "gameplay/interact/interact_distance_service.h"
#include "gameplay/interact/interact_distance_service_2d.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay {
namespace {

using engine::Vec3;

// An item that writes what the service asks of it and does.
template <typename Interface>
struct FakeItem : Interface {
  Vec3 position{0.0f};
  float radius = 5.0f;
  bool enabled = true;
  bool canEnter = true;
  bool inside = false;
  std::vector<std::string>* log = nullptr;
  std::string name = "item";
  std::vector<std::int64_t> scannedFrames;
  std::function<void()> onEnter;

  bool IsEnabled() const override {
    // Uses the enabled query as a scan counter, so the frame tests hold only while a scan asks
    // this once per item. The cast is needed because the interface makes the query const.
    const_cast<FakeItem*>(this)->scannedFrames.push_back(engine::Time::frameCount());
    return enabled;
  }
  bool IsInside() const override { return inside; }
  float Radius() const override { return radius; }
  Vec3 Position() const override { return position; }
  // Has no override, as that would force every interface used with this template to declare a
  // virtual CanEnter.
  bool CanEnter() const { return canEnter; }
  void OnEnter() override {
    inside = true;
    if (log) log->push_back(name + " enter");
    if (onEnter) onEnter();
  }
  void OnExit() override {
    inside = false;
    if (log) log->push_back(name + " exit");
  }
  void AddDistance() override {}
  void RemoveDistance() override {}
};

struct Item3D : FakeItem<IDistanceInteractable> {
  bool CanEnter() const override { return canEnter; }
};
using Item2D = FakeItem<IDistanceInteractable2D>;

class DistanceServiceTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Create("RoutineHost").AddComponent<frame::RoutineHost>();
    actor_ = &Create("Player");
  }
  void TearDown() override {
    InteractDistanceService::Stop();
    InteractDistanceService2D::Stop();
    RuntimeFixture::TearDown();
  }
  engine::GameObject* actor_ = nullptr;
};

TEST_F(DistanceServiceTest, EntersAndExitsByRadiusAndCanEnter) {
  struct Case {
    const char* name;
    bool insideBefore;
    float distance;
    bool canEnter;
    bool enabled;
    bool insideAfter;
  };
  // The radius is inclusive both ways: 5.0 enters and stays, 5.01 does neither. CanEnter is also
  // asked of items already inside, so turning false pushes them out at distance 1. A disabled item
  // keeps its state even at 50.
  const Case cases[] = {
      {"outside reaching the radius enters", false, 5.0f, true, true, true},
      {"inside at the radius stays", true, 5.0f, true, true, true},
      {"outside beyond the radius stays out", false, 5.01f, true, true, false},
      {"inside beyond the radius exits", true, 5.01f, true, true, false},
      {"outside refused by CanEnter stays out", false, 1.0f, false, true, false},
      {"inside when CanEnter turns false exits", true, 1.0f, false, true, false},
      {"a disabled item is not touched", true, 50.0f, true, false, true},
  };
  InteractDistanceService::Start(actor_->transform());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item3D item;
    item.inside = c.insideBefore;
    // The factors 0.6 and 0.8 form a unit vector, so distance 5 gives (0, 3, 4). Ignoring height
    // would measure 4 instead.
    item.position = {0.0f, c.distance * 0.6f, c.distance * 0.8f};  // 3D distance
    item.canEnter = c.canEnter;
    item.enabled = c.enabled;
    InteractDistanceService::Add(&item);
    InteractDistanceService::Scan();
    EXPECT_EQ(item.inside, c.insideAfter);
    // The service holds a pointer to this local, which ends with the loop pass.
    InteractDistanceService::Remove(&item);
  }
}

TEST_F(DistanceServiceTest, ScansEveryFifthFrameOnOneRoutine) {
  Item3D item;
  InteractDistanceService::Add(&item);
  InteractDistanceService::Add(&item);
  EXPECT_EQ(InteractDistanceService::Count(), 1u) << "no duplicates";
  const std::int64_t first = engine::Time::frameCount();
  InteractDistanceService::Start(actor_->transform());
  const engine::RoutineHandle routine = InteractDistanceService::Routine();
  Step(3);
  // A second start (a second actor, a reloaded scene) keeps the one routine.
  engine::GameObject& other = Create("Other");
  InteractDistanceService::Start(other.transform());
  EXPECT_EQ(InteractDistanceService::Routine().Id(), routine.Id());
  EXPECT_EQ(InteractDistanceService::Actor(), &other);
  // Eleven frames in all cover scans at offsets 0, 5 and 10. Had the second Start scanned or
  // restarted the cycle, offset 3 would be in the list.
  Step(8);
  ASSERT_EQ(item.scannedFrames.size(), 3u);
  EXPECT_EQ(item.scannedFrames[0], first);
  EXPECT_EQ(item.scannedFrames[1], first + 5);
  EXPECT_EQ(item.scannedFrames[2], first + 10);
}

TEST_F(DistanceServiceTest, ScanWithoutActorOrAfterStopDoesNothing) {
  Item3D item;
  item.position = {0.0f, 0.0f, 1.0f};
  InteractDistanceService::Add(&item);
  InteractDistanceService::Scan();
  EXPECT_FALSE(item.inside) << "not started";
  engine::GameObject& actor = Create("Actor");
  // The first scan falls in the frame of Start, so the actor begins 100 away, outside the radius
  // of 5. It moves into reach just before it is destroyed, so only a scan using its last position
  // could let the item enter.
  actor.transform().SetPosition({0.0f, 0.0f, 100.0f});
  InteractDistanceService::Start(actor.transform());
  actor.transform().SetPosition({0.0f, 0.0f, 0.0f});
  runtime().Destroy(actor);
  Step(6);
  EXPECT_FALSE(item.inside) << "the actor is gone";
  EXPECT_TRUE(InteractDistanceService::IsRunning());
  InteractDistanceService::Start(actor_->transform());
  InteractDistanceService::Scan();
  EXPECT_TRUE(item.inside);
  InteractDistanceService::Stop();
  EXPECT_FALSE(InteractDistanceService::IsRunning());
  EXPECT_EQ(InteractDistanceService::Count(), 0u);
  EXPECT_FALSE(InteractDistanceService::Routine().IsRunning());
}

TEST_F(DistanceServiceTest, EnterActionsChangingTheListDuringAScan) {
  std::vector<std::string> log;
  Item3D a, b, c, d;
  for (auto [item, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}, {&d, "d"}}) {
    item->name = name;
    item->log = &log;
    item->position = {0.0f, 0.0f, 1.0f};
    InteractDistanceService::Add(item);
  }
  // a switches b off and d on again after removing it; c removes itself.
  a.onEnter = [&] {
    // With a entering first, the order becomes a, c, d: b must be skipped although the scan began
    // with it, and d must be visited once, not twice.
    InteractDistanceService::Remove(&b);
    InteractDistanceService::Remove(&d);
    InteractDistanceService::Add(&d);
  };
  c.onEnter = [&] { InteractDistanceService::Remove(&c); };
  InteractDistanceService::Start(actor_->transform());
  InteractDistanceService::Scan();
  EXPECT_EQ(log, (std::vector<std::string>{"a enter", "c enter", "d enter"}));
  EXPECT_FALSE(InteractDistanceService::IsRegistered(&b));
  EXPECT_TRUE(InteractDistanceService::IsRegistered(&d));
}

TEST_F(DistanceServiceTest, HorizontalServiceIgnoresHeightAndStartsOnce) {
  Item2D item;
  item.position = {3.0f, 40.0f, 4.0f};  // 5 away across, far above
  InteractDistanceService2D::Add(&item);
  InteractDistanceService2D::Start(actor_->transform());
  const std::uint64_t routine = InteractDistanceService2D::Routine().Id();
  InteractDistanceService2D::Start(actor_->transform());
  EXPECT_EQ(InteractDistanceService2D::Routine().Id(), routine);
  EXPECT_TRUE(item.inside);
  // Across the ground this is about 5.008 away, just past the radius, so the next scan makes the
  // item exit.
  item.position = {3.0f, -40.0f, 4.01f};
  Step(10);
  EXPECT_FALSE(item.inside);
  EXPECT_EQ(item.scannedFrames.size(), 3u) << "one routine, every fifth frame";
  EXPECT_EQ(InteractDistanceService::Count(), 0u) << "the two services keep their own lists";
}

}  // namespace
}  // namespace gameplay
