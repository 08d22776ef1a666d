/*
 * Checks when the runtime calls component hooks and how objects and scenes come and go. Recorder
 * components append each hook call to one shared list, and the tests compare that list, or
 * positions in it, after a Build, a Step or a direct call. Activation and disabling show up in the
 * list at once, whereas Start and the frame hooks need a Step. The remaining tests cover scene
 * loading, searches, cloning, application pause and transforms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

// Shared by all recorders, so that the order between different components can be seen. It outlives
// a single test and is cleared in SetUp.
std::vector<std::string> g_events;

// Writes "id:hook" for each hook it receives, for example "a:Awake". The id tells several
// recorders apart.
class Recorder : public Component {
 public:
  explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  std::string id_;

 private:
  void Note(const char* hook) { g_events.push_back(id_ + ":" + hook); }
};

class Early : public Recorder {
 public:
  // Lower numbers run first. A plain Recorder declares no order and falls between this one and
  // Late.
  static constexpr int kExecutionOrder = -100;
  using Recorder::Recorder;
};

class Late : public Recorder {
 public:
  static constexpr int kExecutionOrder = 50;
  using Recorder::Recorder;
};

// Counts only frame hooks, to check which ones run.
class UpdateCounter : public Component {
 public:
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  int updates = 0;
  int fixedUpdates = 0;
};

// Returns the events of one hook, in order and with their ids, so that a test can ignore the rest.
std::vector<std::string> Only(const std::string& hook) {
  std::vector<std::string> out;
  for (auto& e : g_events) {
    // The character before the suffix must be the colon. Otherwise "a:FixedUpdate" would match
    // "Update", since it ends the same way. The size test keeps that index from going below zero.
    if (e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0 &&
        e[e.size() - hook.size() - 1] == ':') {
      out.push_back(e);
    }
  }
  return out;
}

// Position of the first matching event, or -1 if there is none. Later repeats are not seen, so
// tests clear the list between phases.
int IndexOf(const std::string& event) {
  for (std::size_t i = 0; i < g_events.size(); ++i) {
    if (g_events[i] == event) return static_cast<int>(i);
  }
  return -1;
}

class LifecycleTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    g_events.clear();
  }
};

TEST_F(LifecycleTest, BuildAwakesEverythingBeforeAnyStartAndStartsBeforeFirstUpdate) {
  Build([&] {
    auto& a = Create("A");
    a.AddComponent<Recorder>("a");
    auto& b = Create("B", &a.transform());
    b.AddComponent<Recorder>("b");
    // Nothing awakes while the build runs.
    EXPECT_TRUE(g_events.empty());
  });
  EXPECT_EQ(g_events, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  // A frame of 0.02 seconds brings exactly one FixedUpdate, so all the hooks compared below occur
  // in this single Step.
  Step(1, 0.02f);
  // Positions 0 to 3 hold the two Awake and OnEnable pairs, so the Starts must come directly after
  // them.
  EXPECT_EQ(IndexOf("a:Start"), 4);
  EXPECT_EQ(IndexOf("b:Start"), 5);
  EXPECT_LT(IndexOf("b:Start"), IndexOf("a:FixedUpdate"));
  EXPECT_LT(IndexOf("a:FixedUpdate"), IndexOf("a:Update"));
  EXPECT_LT(IndexOf("b:Update"), IndexOf("a:LateUpdate"));
}

TEST_F(LifecycleTest, InitRunsBeforeAwakeOutsideABuild) {
  struct Reads : Component {
    int value = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  // The callback sets the value before Awake runs. Awake would otherwise see 0, and -1 would mean
  // it had not run at all.
  auto& r = Create("X").AddComponentWith<Reads>([](Reads& c) { c.value = 7; });
  EXPECT_EQ(r.seenInAwake, 7);
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
  // Created in an order that differs from the execution order, so creation order can only decide
  // between mid1 and mid2.
  Create("1").AddComponent<Late>("late");
  Create("2").AddComponent<Recorder>("mid1");
  Create("3").AddComponent<Early>("early");
  Create("4").AddComponent<Recorder>("mid2");
  Step();
  EXPECT_EQ(Only("Update"), (std::vector<std::string>{"early:Update", "mid1:Update", "mid2:Update",
                                                      "late:Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  struct Killer : Component {
    Ref<GameObject> target;
    void Update() override {
      if (target) {
        // Destroy only marks the target: it is still alive right after the call, with the
        // destruction pending.
        gameObject().runtime().Destroy(*target);
        EXPECT_TRUE(target->IsAlive());
        EXPECT_TRUE(target->IsDestroyPending());
        g_events.push_back("destroy-called");
      }
    }
  };
  auto& victim = Create("Victim");
  victim.AddComponent<Recorder>("v");
  auto& child = Create("Child", &victim.transform());
  // A Ref turns false once its target is destroyed, which makes it possible to ask about the child
  // afterwards.
  Ref<Recorder> childRecorder = &child.AddComponent<Recorder>("c");
  Create("Killer").AddComponentWith<Killer>([&](Killer& k) { k.target = &victim; });
  Step();
  // The victim still got its LateUpdate in the frame it was destroyed.
  EXPECT_LT(IndexOf("destroy-called"), IndexOf("v:LateUpdate"));
  EXPECT_LT(IndexOf("v:LateUpdate"), IndexOf("v:OnDisable"));
  EXPECT_LT(IndexOf("v:OnDisable"), IndexOf("v:OnDestroy"));
  // The child was never passed to Destroy; it goes because its parent does.
  EXPECT_NE(IndexOf("c:OnDestroy"), -1);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(scene().Find("Victim"), nullptr);
  EXPECT_EQ(scene().Find("Child"), nullptr);
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsHooksButDeactivatingTheObjectToo) {
  auto& go = Create("Go");
  auto& counter = go.AddComponent<UpdateCounter>();
  Step(2, 0.02f);
  EXPECT_EQ(counter.updates, 2);
  EXPECT_EQ(counter.fixedUpdates, 2);

  // Switching off the component alone stops both kinds of update, so the counts stay at 2.
  counter.SetEnabled(false);
  Step(2, 0.02f);
  EXPECT_EQ(counter.updates, 2);
  EXPECT_EQ(counter.fixedUpdates, 2);

  counter.SetEnabled(true);
  // The component is enabled again before its object is deactivated, so now only the object's
  // state holds the updates back.
  go.SetActive(false);
  Step(2, 0.02f);
  EXPECT_EQ(counter.updates, 2);
  go.SetActive(true);
  Step(1, 0.02f);
  EXPECT_EQ(counter.updates, 3);
}

// Runs first and, in its first Update, changes the components after it.
struct Meddler : Component {
  static constexpr int kExecutionOrder = -10;
  Ref<Recorder> switchOff, switchOn, destroy;
  bool done = false;
  void Update() override {
    // Noted on each frame, before the early return, because the second frame is compared with it
    // too.
    g_events.push_back("meddle");
    // The changes may run only once: by the next frame the object behind destroy is gone.
    if (done) return;
    done = true;
    switchOff->SetEnabled(false);
    switchOn->SetEnabled(true);
    // Unlike Destroy, this removes the object immediately, in the middle of the loop.
    gameObject().runtime().DestroyImmediate(destroy->gameObject());
    gameObject().AddComponent<Recorder>("added");
  }
};

// Changes made by an Update to components later in the same loop take effect
// at once: a component switched off or destroyed there is not called, one
// switched back on is, and one added there starts next frame, before its
// first Update.
TEST_F(LifecycleTest, ChangesDuringTheUpdateLoopReachLaterComponentsAtOnce) {
  Recorder& off = Create("Off").AddComponent<Recorder>("off");
  Recorder& on = Create("On").AddComponent<Recorder>("on");
  Recorder& gone = Create("Gone").AddComponent<Recorder>("gone");
  Step();
  // Switched off after its first Start, so that Meddler can switch it back on.
  on.SetEnabled(false);
  Create("Meddler").AddComponentWith<Meddler>([&](Meddler& m) {
    m.switchOff = &off;
    m.switchOn = &on;
    m.destroy = &gone;
  });
  g_events.clear();
  Step();
  // Of the four recorders only "on" is called: one is off, one is destroyed and the added one has
  // not started.
  EXPECT_EQ(Only("Update"), (std::vector<std::string>{"on:Update"}));
  EXPECT_EQ(IndexOf("added:Start"), -1);
  g_events.clear();
  Step();
  EXPECT_EQ(Only("Update"), (std::vector<std::string>{"on:Update", "added:Update"}));
  EXPECT_LT(IndexOf("added:Start"), IndexOf("meddle"));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeWhenFirstActivated) {
  auto& parent = Create("Parent");
  // Deactivated before the child exists, so the child is inactive from the start and its component
  // gets no Awake.
  parent.SetActive(false);
  auto& child = Create("Child", &parent.transform());
  EXPECT_FALSE(child.activeInHierarchy());
  child.AddComponent<Recorder>("c");
  Step();
  EXPECT_TRUE(g_events.empty());
  // Awake and OnEnable run inside this call; no Step is needed.
  parent.SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(g_events.back(), "c:OnDisable");
}

TEST_F(LifecycleTest, InactiveObjectFromAnEarlierBuildAwakesWhenALaterBuildActivatesIt) {
  // Kept outside the first build so that the second one can activate the same object.
  GameObject* held = nullptr;
  Build([&] {
    held = &Create("Held");
    held->SetActive(false);
    held->AddComponent<Recorder>("c");
  });
  EXPECT_TRUE(g_events.empty());
  Build([&] {
    held->SetActive(true);
    EXPECT_TRUE(g_events.empty());  // awakes when the build ends
  });
  EXPECT_EQ(g_events, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  auto& off = Create("Off");
  off.SetActive(false);
  auto& go = Create("Go");
  go.AddComponent<Recorder>("g");
  // The object's own active flag is untouched; the inactive parent alone disables it, during this
  // call.
  go.transform().SetParent(&off.transform());
  EXPECT_FALSE(go.activeInHierarchy());
  EXPECT_EQ(g_events.back(), "g:OnDisable");
}

TEST_F(LifecycleTest, SceneChangeDestroysOldObjectsBeforeNewOnesAwakeAndKeepsSurvivors) {
  // A scene is registered with a name, an index and a function that fills it.
  SceneRegistry::Register("First", 0, [](Scene& s) {
    s.CreateGameObject("Old").AddComponent<Recorder>("old");
    auto& kept = s.CreateGameObject("Kept");
    kept.AddComponent<Recorder>("kept");
  });
  SceneRegistry::Register(
      "Second", 1, [](Scene& s) { s.CreateGameObject("New").AddComponent<Recorder>("new"); });
  ASSERT_TRUE(runtime().sceneManager().LoadScene("First"));
  // Moves the object to the persistent scene, which a scene change leaves alone.
  runtime().activeScene().Find("Kept")->DontDestroyOnLoad();
  Step();
  g_events.clear();
  // Loads by index this time. The old scene is taken down and the new one awake by the time the
  // call returns, and "kept" adds no event.
  ASSERT_TRUE(runtime().sceneManager().LoadScene(1));
  EXPECT_EQ(g_events, (std::vector<std::string>{"old:OnDisable", "old:OnDestroy", "new:Awake",
                                                "new:OnEnable"}));
  EXPECT_EQ(runtime().activeScene().name(), "Second");
  ASSERT_NE(runtime().Find("Kept"), nullptr);
  EXPECT_EQ(&runtime().Find("Kept")->scene(), &runtime().persistentScene());
}

TEST_F(LifecycleTest, LoadingAnUnknownSceneIsAnErrorNotACrash) {
  EXPECT_FALSE(runtime().sceneManager().LoadScene("Nowhere"));
  EXPECT_EQ(runtime().sceneManager().LoadSceneAsync(42), nullptr);
  EXPECT_EQ(logs_.Count(LogLevel::Error, "Nowhere"), 1);
  // A scene requested by index is named in the log by its number.
  EXPECT_EQ(logs_.Count(LogLevel::Error, "#42"), 1);
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  SceneRegistry::Register("Home", 1, [](Scene& s) { s.CreateGameObject("HomeRoot"); });
  auto op = runtime().sceneManager().LoadSceneAsync("Home");
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  // Ten frames are plenty for loading, so it is the withheld permission that keeps progress at 0.9
  // and the scene unbuilt.
  Step(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(runtime().Find("HomeRoot"), nullptr);
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(runtime().Find("HomeRoot"), nullptr);
}

TEST_F(LifecycleTest, FindsComponentsInChildrenParentsAndSceneWide) {
  struct Marker : Component {};
  // Deliberately not a Component, to show that searches also accept an interface that a component
  // implements.
  struct IThing {
    virtual ~IThing() = default;
  };
  struct Thing : Component, IThing {};
  auto& root = Create("Root");
  auto& a = Create("A", &root.transform());
  auto& b = Create("B", &root.transform());
  auto& bb = Create("BB", &b.transform());
  auto& ma = a.AddComponent<Marker>();
  auto& mbb = bb.AddComponent<Marker>();
  // Makes BB inactive as well, so the plain searches below skip it and those passing true find it.
  b.SetActive(false);
  bb.AddComponent<Thing>();

  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &ma);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&ma, &mbb}));
  // The search upwards begins with the object itself.
  EXPECT_EQ(bb.GetComponentInParent<Marker>(), &mbb);
  EXPECT_EQ(scene().FindObjectsOfType<IThing>().size(), 0u);
  EXPECT_EQ(scene().FindObjectsOfType<IThing>(true).size(), 1u);
  EXPECT_EQ(scene().FindByPath("Root/B/BB"), &bb);
  // Moves B in front of A, which was created first.
  b.transform().SetSiblingIndex(0);
  EXPECT_EQ(root.transform().GetChild(0), &b.transform());
}

TEST_F(LifecycleTest, InstantiateFromPrefabAndCloneAwakeTheFinishedObject) {
  struct Value : Component {
    int v = 0;
    int seen = -1;
    void Awake() override { seen = v; }
  };
  Prefab prefab = [](GameObject& go) {
    // The value is set after AddComponent returns. Awake still sees 5, so it must wait until the
    // prefab function has finished.
    go.AddComponent<Value>().v = 5;
    go.runtime().CreateGameObject("Part", &go.transform());
  };
  auto& made = runtime().Instantiate(prefab, nullptr, "Made");
  EXPECT_EQ(made.GetComponent<Value>()->seen, 5);
  made.transform().SetLocalPosition({1, 2, 3});

  // Copying a live object takes along its current values, transform and children, and gives the
  // copy components of its own.
  auto& copy = runtime().Instantiate(made);
  EXPECT_EQ(copy.name(), "Made(Clone)");
  EXPECT_EQ(copy.GetComponent<Value>()->seen, 5);
  EXPECT_NE(copy.GetComponent<Value>(), made.GetComponent<Value>());
  EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 3));
  ASSERT_EQ(copy.transform().childCount(), 1u);
  EXPECT_EQ(copy.transform().GetChild(0)->gameObject().name(), "Part");
}

TEST_F(LifecycleTest, ApplicationPauseReachesComponents) {
  struct Pauser : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  };
  auto& p = Create("P").AddComponent<Pauser>();
  // Pausing reports the lost focus before the pause, and resuming reverses that order.
  Application::SetPaused(true);
  Step(5);
  EXPECT_EQ(Time::frameCount(), 0);  // no game frame runs while paused
  Application::SetPaused(false);
  EXPECT_EQ(p.seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(LifecycleTest, TransformWorldAndLocalStayConsistent) {
  auto& parent = Create("Parent");
  auto& child = Create("Child", &parent.transform());
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  child.transform().SetLocalPosition({0, 0, 1});
  glm::vec3 p = child.transform().position();
  // The quarter turn about y carries the local (0, 0, 1) to (1, 0, 0); adding the parent's 10
  // gives 11.
  EXPECT_NEAR(p.x, 11.0f, 1e-5f);
  EXPECT_NEAR(p.z, 0.0f, 1e-5f);
  auto before = child.transform().version();
  // Moving the parent must raise the child's version too, since the child's world position changes
  // with it.
  parent.transform().SetPosition({0, 0, 0});
  EXPECT_GT(child.transform().version(), before);
  // Passing true keeps the world position (1, 0, 0). Without a parent the local position has to
  // equal it, so x changes from 0 to 1.
  child.transform().SetParent(nullptr, true);
  EXPECT_NEAR(child.transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(child.transform().localPosition().x, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
