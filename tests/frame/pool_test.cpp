/*
 * Checks which object a pool hands out, what stays free or in use, and what is logged. The fixture
 * builds templates, a probe and a manager holding two plain and two typed pools, then steps one
 * frame, so a test starts with 3 coins, 2 enemies, 1 bullet and no sparks free. Spawning takes
 * from the free queue, or makes an object when the queue is empty; despawning looks the object up
 * among those the manager made and frees it. Two tests drive a pool directly, without the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/pool/base_pool_manager.h"
#include "tests/frame/frame_fixture.h"

namespace frame {
namespace {

using engine::GameObject;
using engine::LogLevel;

struct Enemy : engine::Component {
  // The pools do not look at this value; the return-all test overwrites it with 0, 1 and 2 to tell
  // the enemies apart.
  int hp = 3;
};
struct Bullet : engine::Component {};

// Holds plain and typed pools side by side, so that the tests can check that the two kinds are not
// mixed up. Awake only registers them; templates and counts come from the fixture.
class GamePools : public BasePoolManager {
 public:
  Pool coins;
  Pool sparks;  // no objects in advance
  ComponentPool<Enemy> enemies;
  ComponentPool<Bullet> bullets;
  void Awake() override {
    AddPool(coins);
    AddPool(sparks);
    AddComponentPool(enemies);
    AddComponentPool(bullets);
  }
};

// Records what the pools hold when its first frame runs.
struct FirstFrameProbe : engine::Component {
  GamePools* pools = nullptr;
  // -1 stands for "no frame yet". Zero would not do, since an unfilled pool also reports 0 free
  // objects.
  int coinsFree = -1;
  int enemiesFree = -1;
  void Update() override {
    // Later frames must not overwrite the first reading, because by then a test may have taken
    // objects out.
    if (coinsFree >= 0) return;
    coinsFree = static_cast<int>(pools->coins.freeCount());
    enemiesFree = static_cast<int>(pools->enemies.freeCount());
  }
};

class PoolTest : public testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    Build([&] {
      coinTemplate_ = &Create("Coin");
      // A scale other than 1, so that the test of taking can tell a reset scale from one copied
      // off the template.
      coinTemplate_->transform().SetLocalScale(glm::vec3(2.0f));
      enemyTemplate_ = &Create("Enemy").AddComponent<Enemy>();
      bulletTemplate_ = &Create("Bullet").AddComponent<Bullet>();
      probe_ = &Create("Probe").AddComponent<FirstFrameProbe>();
      pools_ = &Create("Pools").AddComponentWith<GamePools>([&](GamePools& p) {
        p.coins.poolObject = coinTemplate_;
        p.coins.count = 3;
        // Sparks are built by a function instead of copied from a template object. No count is
        // given, so the first take already has to grow the pool.
        p.sparks.prefab = [](GameObject& go) { go.SetName("Spark"); };
        p.enemies.poolTemplate = enemyTemplate_;
        p.enemies.count = 2;
        p.bullets.poolTemplate = bulletTemplate_;
        p.bullets.count = 1;
      });
      // Has to be set before the step below, since the probe's first Update reads through this
      // pointer.
      probe_->pools = pools_;
    });
    Step();
  }

  GameObject* coinTemplate_ = nullptr;
  Enemy* enemyTemplate_ = nullptr;
  Bullet* bulletTemplate_ = nullptr;
  FirstFrameProbe* probe_ = nullptr;
  GamePools* pools_ = nullptr;
};

TEST_F(PoolTest, EveryPoolIsFilledBeforeTheFirstFrameWithInactiveObjectsUnderTheManager) {
  EXPECT_EQ(probe_->coinsFree, 3);
  EXPECT_EQ(probe_->enemiesFree, 2);
  EXPECT_EQ(pools_->bullets.freeCount(), 1u);
  EXPECT_EQ(pools_->sparks.freeCount(), 0u);
  // 3 coins + 2 enemies + 1 bullet; the spark pool adds nothing until it grows.
  EXPECT_EQ(pools_->instanceMap().size(), 6u);
  EXPECT_EQ(pools_->transform().childCount(), 6);
  for (engine::Transform* child : pools_->transform().children()) {
    EXPECT_FALSE(child->gameObject().activeSelf()) << child->gameObject().name();
  }
}

TEST_F(PoolTest, TakingHandsOutTheOldestFreeObjectInactiveAndGivingBackFreesIt) {
  GameObject* first = pools_->Spawn(pools_->coins);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf()) << "the taker activates it";
  // The template has scale 2, so this shows that a taken object does not keep the template's
  // scale.
  EXPECT_EQ(first->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(first->transform().parent(), &pools_->transform());
  first->SetActive(true);
  GameObject* second = pools_->Spawn(pools_->coins);
  EXPECT_NE(second, first);
  EXPECT_EQ(pools_->coins.inUseCount(), 2u);

  pools_->Despawn(*first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pools_->coins.freeCount(), 2u);
  EXPECT_EQ(pools_->coins.inUseCount(), 1u);
  // The free queue is first in, first out: the given-back object comes last.
  EXPECT_NE(pools_->Spawn(pools_->coins), first);
  // With coins A, B and C: A and B were taken and A came back, leaving C, A in the queue. The take
  // above gives C and this one gives A.
  EXPECT_EQ(pools_->Spawn(pools_->coins), first);
}

// How far past the prepared objects each pool is driven. Sparks have none prepared, enemies have
// 2.
struct GrowthCase {
  const char* name;
  int taken;  // beyond what was made in advance
};

class PoolGrowthTest : public PoolTest, public ::testing::WithParamInterface<GrowthCase> {};

// A dry pool makes one more object, registered like the others so that
// Despawn finds its pool.
TEST_P(PoolGrowthTest, ADryPoolMakesOneMoreAndRegistersIt) {
  const int extra = GetParam().taken;
  std::vector<GameObject*> sparks;
  std::vector<Enemy*> enemies;
  for (int i = 0; i < extra; ++i) sparks.push_back(pools_->Spawn(pools_->sparks));
  for (int i = 0; i < 2 + extra; ++i) enemies.push_back(pools_->SpawnComponent(pools_->enemies));
  EXPECT_EQ(pools_->sparks.inUseCount(), static_cast<std::size_t>(extra));
  EXPECT_EQ(pools_->enemies.actives().size(), static_cast<std::size_t>(2 + extra));
  // Both pools grow by the same amount: 6 prepared objects plus one spark and one enemy per extra
  // take, so 8 for one extra and 16 for five.
  EXPECT_EQ(pools_->instanceMap().size(), static_cast<std::size_t>(6 + 2 * extra));
  for (GameObject* s : sparks) {
    EXPECT_EQ(s->name(), "Spark");
    pools_->Despawn(*s);
  }
  for (Enemy* e : enemies) pools_->DespawnComponent(*e);
  EXPECT_EQ(pools_->sparks.freeCount(), static_cast<std::size_t>(extra));
  EXPECT_EQ(pools_->enemies.freeCount(), static_cast<std::size_t>(2 + extra));
  // Objects made on demand stay in the pool after they are given back; growth is not undone.
  EXPECT_TRUE(pools_->enemies.actives().empty());
}

INSTANTIATE_TEST_SUITE_P(Taken, PoolGrowthTest,
                         ::testing::Values(GrowthCase{"One", 1}, GrowthCase{"Five", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, GivingBackTwiceIsIgnoredSoNoObjectGoesToTwoUsers) {
  GameObject* coin = pools_->Spawn(pools_->coins);
  Enemy* enemy = pools_->SpawnComponent(pools_->enemies);
  pools_->Despawn(*coin);
  pools_->DespawnComponent(*enemy);
  logs_.Clear();
  pools_->Despawn(*coin);
  pools_->DespawnComponent(*enemy);
  EXPECT_EQ(logs_.Count(LogLevel::Warning, "does not have it in use"), 2);
  EXPECT_EQ(pools_->coins.freeCount(), 3u);
  EXPECT_EQ(pools_->enemies.freeCount(), 2u);

  // Had the second return been queued, the free queue would hold the same coin twice and these
  // four takes would meet it again. With 3 free coins the fourth take makes a new one instead.
  std::vector<GameObject*> taken;
  for (int i = 0; i < 4; ++i) taken.push_back(pools_->Spawn(pools_->coins));
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end()) << "four different coins";
}

// An unknown object is left alone without a log line, unlike one that is known but already free,
// which earns a warning.
TEST_F(PoolTest, ObjectsThisManagerDidNotMakeAreIgnoredQuietly) {
  GameObject& stranger = Create("Stranger");
  Enemy& loose = Create("Loose").AddComponent<Enemy>();
  logs_.Clear();
  pools_->Despawn(stranger);
  pools_->DespawnComponent(loose);
  EXPECT_TRUE(stranger.activeSelf());
  EXPECT_TRUE(logs_.lines().empty());
  // A typed pool's object is not a plain pool's.
  Enemy* enemy = pools_->SpawnComponent(pools_->enemies);
  pools_->Despawn(enemy->gameObject());
  EXPECT_EQ(pools_->enemies.actives().size(), 1u);
}

// A lookup gives null both for a key of the other kind of pool and for a typed pool of another
// component, so a caller never gets a pool cast to the wrong type.
TEST_F(PoolTest, LookupsFindPoolsByKeyAndTypedLookupsCheckTheType) {
  EXPECT_EQ(pools_->GetPool(pools_->coins.Key()), &pools_->coins);
  EXPECT_EQ(pools_->GetPool(pools_->enemies.Key()), nullptr);
  EXPECT_EQ(pools_->GetComponentPool<Enemy>(pools_->enemies.Key()), &pools_->enemies);
  EXPECT_EQ(pools_->GetComponentPool<Enemy>(pools_->bullets.Key()), nullptr);
  EXPECT_EQ(pools_->GetComponentPool<Bullet>(pools_->bullets.Key()), &pools_->bullets);
  EXPECT_EQ(pools_->GetComponentPool<Enemy>(pools_->coins.Key()), nullptr);
  EXPECT_NE(pools_->coins.Key(), pools_->enemies.Key());
}

TEST_F(PoolTest, ReturnAllGivesBackTheLastTakenFirstAndKeepsWhatIsAskedFor) {
  std::vector<int> returned;
  pools_->enemies.OnReturned = [&](Enemy& e) { returned.push_back(e.hp); };
  std::vector<Enemy*> taken;
  for (int i = 0; i < 3; ++i) {
    taken.push_back(pools_->SpawnComponent(pools_->enemies));
    taken.back()->hp = i;
  }
  // Two enemies were prepared and the third was grown. Keeping all three must fire no callback.
  pools_->enemies.ReturnAllExcept({taken[0], taken[1], taken[2]});
  EXPECT_TRUE(returned.empty());
  pools_->enemies.ReturnAllExcept({taken[1]});
  // Walking back from the last taken, 2 is returned, 1 is kept, then 0 is returned.
  EXPECT_EQ(returned, (std::vector<int>{2, 0}));
  EXPECT_EQ(pools_->enemies.GetFirstActive(), taken[1]);
  pools_->enemies.ReturnAllExcept({});
  EXPECT_EQ(returned, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(pools_->enemies.GetFirstActive(), nullptr);

  for (int i = 0; i < 3; ++i) pools_->Spawn(pools_->coins);
  pools_->coins.ReturnAll();
  EXPECT_EQ(pools_->coins.inUseCount(), 0u);
  EXPECT_EQ(pools_->coins.freeCount(), 3u);
}

TEST_F(PoolTest, AStandAloneTypedPoolAnnouncesSpawnsAndHandOuts) {
  ComponentPool<Bullet> pool;
  int spawned = 0;
  int got = 0;
  pool.OnSpawned = [&](Bullet&) { ++spawned; };
  pool.OnGet = [&](Bullet&) { ++got; };
  GameObject& holder = Create("Holder");
  // Setup makes both bullets at once under the holder and announces each; OnGet stays silent until
  // one is handed out.
  pool.Setup(bulletTemplate_, 2, &holder.transform());
  EXPECT_EQ(spawned, 2);
  EXPECT_EQ(holder.transform().childCount(), 2);
  Bullet* a = pool.Get();
  Bullet* b = pool.Get();
  Bullet* c = pool.Get();  // grows at the scene root
  EXPECT_EQ(spawned, 3);
  EXPECT_EQ(got, 3);
  EXPECT_EQ(c->transform().parent(), nullptr);
  EXPECT_FALSE(c->gameObject().activeSelf());
  pool.Return(*b);
  // b was returned and a is the oldest still out, ahead of c.
  EXPECT_EQ(pool.GetFirstActive(), a);
  EXPECT_EQ(pool.freeCount(), 1u);
}

// A missing template is reported when an object is asked for, and nothing is entered in the
// instance map.
TEST_F(PoolTest, APoolWithoutTemplateLogsAndHandsOutNothing) {
  Pool empty;
  PoolInstanceMap map;
  logs_.Clear();
  EXPECT_EQ(empty.Take(nullptr, map), nullptr);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "no template"));
  EXPECT_TRUE(map.empty());
}

}  // namespace
}  // namespace frame
