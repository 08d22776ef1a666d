/*
 * Exercises Ref handles and singleton components against a running runtime. Destruction is
 * deferred: Destroy only marks the target, and Step finishes the frame, after which refs read as
 * absent and the singleton slot is free. The tests therefore call Step between destroying
 * something and looking at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/singleton.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

// Uses the default duplicate policy, under which a second copy loses its component but its object
// stays.
class Manager : public SingletonComponent<Manager> {
 public:
  int awakes = 0;
  void OnSingletonAwake() override { ++awakes; }
};

// Here a duplicate takes its whole object with it, and the final argument lets the first instance
// outlive scene loads.
class KeptManager : public SingletonComponent<KeptManager, DuplicatePolicy::DestroyObject, true> {};

using RefSingletonTest = testing::RuntimeFixture;

TEST_F(RefSingletonTest, RefsReadAbsentOnceTheTargetIsDestroyed) {
  auto& go = Create("Target");
  auto& comp = go.AddComponent<Manager>();
  Ref<GameObject> goRef = &go;
  Ref<Component> compRef = &comp;
  Ref<Manager> typed = compRef.As<Manager>();
  EXPECT_TRUE(goRef && compRef && typed);
  runtime().Destroy(go);
  EXPECT_TRUE(goRef);  // still there until the end of the frame
  Step();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(typed);
  EXPECT_EQ(typed.Get(), nullptr);
}

TEST_F(RefSingletonTest, DestroyingOnlyAComponentLeavesTheObject) {
  auto& go = Create("Target");
  Ref<Manager> m = &go.AddComponent<Manager>();
  runtime().Destroy(*m);
  Step();
  EXPECT_FALSE(m);
  EXPECT_TRUE(go.IsAlive());
  EXPECT_EQ(go.GetComponent<Manager>(), nullptr);
}

TEST_F(RefSingletonTest, SecondCopyDestroysOnlyItselfAndInstanceClearsOnDestroy) {
  auto& first = Create("First");
  auto& m1 = first.AddComponent<Manager>();
  auto& second = Create("Second");
  second.AddComponent<Manager>();
  // The first copy holds the slot even before Step removes the second.
  EXPECT_EQ(Manager::Instance(), &m1);
  Step();
  EXPECT_TRUE(second.IsAlive());
  EXPECT_EQ(second.GetComponent<Manager>(), nullptr);
  EXPECT_EQ(m1.awakes, 1);

  runtime().Destroy(first);
  Step();
  EXPECT_EQ(Manager::Instance(), nullptr);
  // A new one may take the slot afterwards.
  auto& m3 = Create("Third").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &m3);
}

TEST_F(RefSingletonTest, PersistentSingletonSurvivesLoadsAndItsDuplicateObjectGoes) {
  // The callback runs on each load of "Boot", so loading it twice creates a second keeper.
  SceneRegistry::Register(
      "Boot", 0, [](Scene& s) { s.CreateGameObject("Keeper").AddComponent<KeptManager>(); });
  SceneRegistry::Register("Home", 1, [](Scene&) {});
  runtime().sceneManager().LoadScene("Boot");
  KeptManager* kept = KeptManager::Instance();
  ASSERT_NE(kept, nullptr);
  runtime().sceneManager().LoadScene("Home");
  EXPECT_EQ(KeptManager::Instance(), kept);
  runtime().sceneManager().LoadScene("Boot");  // the boot scene's copy is a duplicate now
  Step();
  EXPECT_EQ(KeptManager::Instance(), kept);
  // Counting the instances shows the duplicate is really gone, which Instance alone could not.
  EXPECT_EQ(runtime().FindObjectsOfType<KeptManager>().size(), 1u);
}

TEST_F(RefSingletonTest, InstanceIsAbsentAfterTheRuntimeEnds) {
  Create("M").AddComponent<Manager>();
  EXPECT_NE(Manager::Instance(), nullptr);
  RestartRuntime();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
}  // namespace engine
