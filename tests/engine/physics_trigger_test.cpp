/*
 * Checks when trigger events are raised and which objects hear them. SetUp places a trigger box at
 * the origin and a kinematic ball at x = 5, outside it, each with a ContactLog that records events
 * as text such as "enter:Ball"; the tests then move, disable, destroy or relayer one side and read
 * the logs. Moves and new layer settings count from the next physics step, while disabling or
 * deactivating a side raises the exit at once.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "tests/engine/physics_fixture.h"

namespace engine::testing {
namespace {

// A trigger zone at the origin and a kinematic ball that a test moves in and out.
class TriggerTest : public PhysicsFixture {
 public:
  void SetUp() override {
    PhysicsFixture::SetUp();
    zone_ = &StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zoneLog_ = &zone_->gameObject().AddComponent<ContactLog>();
    GameObject& ball = Create("Ball");
    ball.transform().SetPosition({5, 0, 0});
    ballCollider_ = &ball.AddComponent<SphereCollider>();
    ballBody_ = &ball.AddComponentWith<Rigidbody>([](Rigidbody& r) { r.SetKinematic(true); });
    ballLog_ = &ball.AddComponent<ContactLog>();
    Steps(1);
  }
  GameObject& ball() { return ballCollider_->gameObject(); }
  // Includes one step, so the events caused by the move are in the logs on return.
  void MoveBall(const glm::vec3& p) {
    ball().transform().SetPosition(p);
    Steps(1);
  }

  // These point at components that live on their game objects. Once a test destroys the zone or
  // loads another scene, zone_ and zoneLog_ must not be used again.
  BoxCollider* zone_ = nullptr;
  ContactLog* zoneLog_ = nullptr;
  SphereCollider* ballCollider_ = nullptr;
  Rigidbody* ballBody_ = nullptr;
  ContactLog* ballLog_ = nullptr;
};

TEST_F(TriggerTest, EnterStayAndExitReachBothSides) {
  MoveBall({0, 0, 0});
  // The step inside MoveBall raises enter and these two raise one stay each; the step that finds
  // the ball outside gives exit and no further stay.
  Steps(2);
  MoveBall({5, 0, 0});
  EXPECT_EQ(zoneLog_->entries,
            (std::vector<std::string>{"enter:Ball", "stay:Ball", "stay:Ball", "exit:Ball"}));
  EXPECT_EQ(ballLog_->entries,
            (std::vector<std::string>{"enter:Zone", "stay:Zone", "stay:Zone", "exit:Zone"}));
}

TEST_F(TriggerTest, ExitIsRaisedWhenEitherSideLeavesTheWorld) {
  struct Case {
    // Its first word matters: a name starting with "zone" makes the test listen on the ball, any
    // other name on the zone.
    const char* name;
    std::function<void(TriggerTest&)> leave;
    std::function<void(TriggerTest&)> back;
  };
  const Case cases[] = {
      {"zone collider disabled", [](TriggerTest& t) { t.zone_->SetEnabled(false); },
       [](TriggerTest& t) { t.zone_->SetEnabled(true); }},
      {"zone object deactivated", [](TriggerTest& t) { t.zone_->gameObject().SetActive(false); },
       [](TriggerTest& t) { t.zone_->gameObject().SetActive(true); }},
      {"ball collider disabled", [](TriggerTest& t) { t.ballCollider_->SetEnabled(false); },
       [](TriggerTest& t) { t.ballCollider_->SetEnabled(true); }},
      {"ball object deactivated", [](TriggerTest& t) { t.ball().SetActive(false); },
       [](TriggerTest& t) { t.ball().SetActive(true); }},
  };
  for (const Case& c : cases) {
    MoveBall({0, 0, 0});
    // Drops the enter just logged, so the counts below cover the leaving and the return only.
    zoneLog_->entries.clear();
    ballLog_->entries.clear();
    c.leave(*this);
    // The side still in play hears of it at once, before any further step.
    bool zoneLeft = std::string(c.name).rfind("zone", 0) == 0;
    ContactLog* stays = zoneLeft ? ballLog_ : zoneLog_;
    EXPECT_EQ(stays->Changes(), std::vector<std::string>{zoneLeft ? "exit:Zone" : "exit:Ball"})
        << c.name;
    Steps(2);
    EXPECT_EQ(stays->Count(zoneLeft ? "enter:Zone" : "enter:Ball"), 0) << c.name;
    // Coming back over something already inside raises enter again.
    c.back(*this);
    Steps(1);
    EXPECT_EQ(stays->Count(zoneLeft ? "enter:Zone" : "enter:Ball"), 1) << c.name;
    // Ends the overlap, so that the next case starts with a fresh enter.
    MoveBall({5, 0, 0});
  }
}

TEST_F(TriggerTest, DestroyingEitherSideRaisesExit) {
  MoveBall({0, 0, 0});
  GameObject& second = Create("Second");
  second.AddComponent<SphereCollider>();
  second.AddComponentWith<Rigidbody>([](Rigidbody& r) { r.SetKinematic(true); });
  Steps(1);
  EXPECT_EQ(zoneLog_->Count("enter:Second"), 1);

  runtime().Destroy(second);
  Steps(1);
  EXPECT_EQ(zoneLog_->Count("exit:Second"), 1);

  // From here on only the ball's log is read, since the zone's log goes with its object.
  runtime().Destroy(zone_->gameObject());
  Steps(1);
  EXPECT_EQ(ballLog_->Count("exit:Zone"), 1);
}

TEST_F(TriggerTest, TeleportingOutRaisesExitOnTheNextStep) {
  MoveBall({0, 0, 0});
  // Setting the transform alone reports nothing; the overlap is looked at again on the step.
  ball().transform().SetPosition({50, 0, 0});
  EXPECT_EQ(zoneLog_->Count("exit:Ball"), 0);
  Steps(1);
  EXPECT_EQ(zoneLog_->Changes(), (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
}

TEST_F(TriggerTest, AZoneMovedByItsTransformCatchesTheBall) {
  zone_->transform().SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(ballLog_->Count("enter:Zone"), 1);
}

TEST_F(TriggerTest, EventsAlsoReachTheObjectOfTheRigidBody) {
  // A trigger on a child of the body: the body's object hears it too.
  GameObject& sensor = Create("Sensor", &ball().transform());
  sensor.AddComponentWith<SphereCollider>([](SphereCollider& s) { s.SetTrigger(true); });
  auto& sensorLog = sensor.AddComponent<ContactLog>();
  GameObject& crate = Create("Crate");
  crate.transform().SetPosition({5, 3, 0});
  crate.AddComponent<BoxCollider>();
  crate.AddComponentWith<Rigidbody>([](Rigidbody& r) { r.SetKinematic(true); });
  Steps(1);
  ballLog_->entries.clear();
  // The crate is lowered onto the sensor only after the ball's log is emptied, so one enter is
  // expected on each object. The ball's own collider is solid, so its entry comes by way of the
  // sensor.
  crate.transform().SetPosition({5, 0.5f, 0});
  Steps(1);
  EXPECT_EQ(sensorLog.Count("enter:Crate"), 1);
  EXPECT_EQ(ballLog_->Count("enter:Crate"), 1);
}

TEST_F(TriggerTest, StaticTriggerAndStaticColliderDoNotPair) {
  GameObject& wall = Create("Wall");
  wall.AddComponent<BoxCollider>();  // no rigid body: scenery
  Steps(2);
  EXPECT_EQ(zoneLog_->Count("enter:Wall"), 0);
}

TEST_F(TriggerTest, IgnoredLayersDoNotTrigger) {
  world().layers().SetName(8, "Ghost");
  world().layers().IgnoreCollision(0, 8);
  ball().SetLayer(8);
  MoveBall({0, 0, 0});
  EXPECT_TRUE(zoneLog_->entries.empty());
  // The ball is already inside and does not move: lifting the rule is enough for the next step to
  // raise enter.
  world().layers().IgnoreCollision(0, 8, false);
  Steps(1);
  EXPECT_EQ(zoneLog_->Count("enter:Ball"), 1);
}

// A trigger meets only the layers of its mask; a change of the mask or of
// the other side's layer counts from the next step, and so does the layer
// matrix, which the mask only narrows.
TEST_F(TriggerTest, ATriggerMeetsOnlyTheLayersOfItsMask) {
  struct Case {
    const char* name;
    LayerMask mask;
    int ballLayer;
    bool matrixIgnores;  // layers 0 and 8 set not to collide
    bool enters;
  };
  // The zone stays on layer 0. In the last case its mask admits layer 8 but the matrix rejects the
  // pair 0 and 8, so nothing enters: both have to agree.
  const Case cases[] = {
      {"every layer", kAllLayers, 8, false, true},
      {"the ball's layer left out", kAllLayers & ~LayerBit(8), 8, false, false},
      {"only the ball's layer", LayerBit(8), 8, false, true},
      {"only another layer", LayerBit(8), 0, false, false},
      {"the matrix still applies", LayerBit(8), 8, true, false},
  };
  for (const Case& c : cases) {
    zone_->SetTriggerMask(c.mask);
    ball().SetLayer(c.ballLayer);
    // Written for every case, also with false, to undo what a case before it has set.
    world().layers().IgnoreCollision(0, 8, c.matrixIgnores);
    zoneLog_->entries.clear();
    ballLog_->entries.clear();
    MoveBall({0, 0, 0});
    Steps(1);
    EXPECT_EQ(zoneLog_->Count("enter:Ball"), c.enters ? 1 : 0) << c.name;
    EXPECT_EQ(ballLog_->Count("enter:Zone"), c.enters ? 1 : 0) << c.name;
    // Narrowed while the ball is inside: it leaves the zone at once.
    if (c.enters) {
      // Takes the ball's bit out of the mask. For the mask that held only layer 8 this leaves 0, a
      // trigger that meets nothing.
      zone_->SetTriggerMask(c.mask & ~LayerBit(c.ballLayer));
      Steps(1);
      EXPECT_EQ(zoneLog_->Count("exit:Ball"), 1) << c.name;
    }
    MoveBall({5, 0, 0});
  }
}

TEST_F(TriggerTest, HandlersMayDisableOtherTriggersDuringDelivery) {
  // The zone's handler switches a second zone off while both would report.
  auto& second = StaticBox("Second", {0, 0, 0}, {2, 2, 2}, true);
  struct Switcher : Component {
    Collider* target = nullptr;
    void OnTriggerEnter(Collider&) override { target->SetEnabled(false); }
  };
  zone_->gameObject().AddComponent<Switcher>().target = &second;
  MoveBall({0, 0, 0});
  Steps(1);
  EXPECT_EQ(ballLog_->Count("enter:Zone"), 1);
  // Only the stay is checked, after a second step: this test leaves open whether the ball hears an
  // enter from the second zone before the switch.
  EXPECT_EQ(ballLog_->Count("stay:Second"), 0);
}

TEST_F(TriggerTest, ObjectsKeptAcrossALoadMeetTheNewScenesColliders) {
  ball().DontDestroyOnLoad();
  // The gate stands where the ball already is, so enter must come without the ball moving.
  SceneRegistry::Register("Level", 1, [](Scene& scene) {
    GameObject& gate = scene.CreateGameObject("Gate");
    gate.transform().SetPosition({5, 0, 0});
    gate.AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetTrigger(true); });
  });
  ASSERT_TRUE(runtime().sceneManager().LoadScene("Level"));
  Steps(1);
  EXPECT_EQ(ballLog_->Count("enter:Gate"), 1);
  RaycastHit hit;
  // The old zone was a trigger, so the ray has to include triggers; otherwise it would miss even a
  // zone still present.
  EXPECT_FALSE(world().Raycast({0, 5, 0}, {0, -1, 0}, hit, 100.0f, kAllLayers,
                               QueryTriggerInteraction::Collide));  // the old zone is gone
  ASSERT_TRUE(world().Raycast({5, 5, 0}, {0, -1, 0}, hit, 100.0f, kAllLayers,
                              QueryTriggerInteraction::Collide));
}

}  // namespace
}  // namespace engine::testing
