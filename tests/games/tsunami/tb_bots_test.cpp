// The round's rival bots in a small yard: the put state's slot draws and
// overwrite, the fetching state's route, wave check and brainrot choice
// (with the expired brainrot forgotten), the brain's transitions and hunt,
// and the respawn of bots and the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/games/tsunami/bot_yard_fixture.h"

namespace tsunami::testing {
namespace {

using MiniState = TB_GetBrainrotAIState::MiniState;

class TbBotsTest : public BotYardFixture {
 protected:
  void SetUp() override {
    BotYardFixture::SetUp();
    draws_.defaultInt = 1000;  // the top of every range: personality 1, long hunt waits
  }
  // Steps until cond holds, at most `limit` seconds; false when it never did.
  bool Until(const std::function<bool()>& cond, float limit) {
    for (float t = 0.0f; t < limit; t += kStep) {
      if (cond()) return true;
      Frames(1);
    }
    return cond();
  }
  // A hot-bar brainrot of the bot (received at its base).
  brainrot::Brainrot& Held(const TsunamiBot& bot, int order) {
    brainrot::Brainrot& b = Lay(order, bot.character.object->transform().position());
    TakeFromWorld(b);
    b.m_interactComponent->SetInteractable(false);
    bot.carrier->TakeIntoHotBar(*b.m_interactComponent);
    return b;
  }
  // A brainrot of rarity order `order` taken into the bot's stack (full
  // with the yard's capacity of one).
  brainrot::Brainrot& Stacked(const TsunamiBot& bot, int order) {
    brainrot::Brainrot& b = Lay(order, bot.character.object->transform().position());
    EXPECT_TRUE(b.m_interactComponent->Take(bot.carrier->UserId));
    TakeFromWorld(b);
    EXPECT_TRUE(bot.stack->Full());
    return b;
  }
  // A travelling wave (in the pool's active list) the test moves by hand.
  engine::GameObject& AddWave() {
    engine::GameObject* wave = nullptr;
    Build([&] {
      wave = &Create("Wave");
      wave->SetTag(std::string(kWaveTag));
      wavePool_->AddActive(wave->AddComponent<GTS_Tsunami>());
    });
    return *wave;
  }
  static float Horizontal(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }
  void PlayerDiesThen(bool revived);
};

TEST_F(TbBotsTest, ThePutStateDrawsAmongTheFirstEightSlotsAndOverwritesOrDiscards) {
  struct Case {
    const char* name;
    int slot;
    bool filled;
    int held;  // hot-bar brainrots (orders 1, 2, ...)
  };
  const Case cases[] = {
      {"empty slot, two held: the oldest placed", 3, false, 2},
      {"filled slot, one held: overwritten", 5, true, 1},
      {"filled slot, nothing held: discarded", 7, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartYard();
    BuildYard(1);
    Frames(2);
    TsunamiBot& bot = bots_[0];
    brainrot::Brainrot_BaseSlot& slot = *botBases_[0]->Slot(c.slot);
    brainrot::Brainrot* old = c.filled ? &PlaceOn(*botBases_[0], c.slot, 6) : nullptr;
    std::vector<brainrot::Brainrot*> held;
    for (int i = 0; i < c.held; ++i) held.push_back(&Held(bot, i + 1));
    std::vector<std::pair<int, int>> ranges;
    bot.put->draw = [&](int min, int max) {
      ranges.emplace_back(min, max);
      return c.slot;
    };
    Teleport(bot, slot.transform().position() + engine::Vec3(0.6f, 0.6f, 0.0f));
    bot.ai->ChangeState(bot.put);
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 8}}));
    EXPECT_EQ(bot.put->m_targetSlot.Get(), &slot);
    ASSERT_TRUE(Until([&] { return bot.behaviour() != bot.put; }, 5.0f));
    EXPECT_EQ(bot.behaviour(), bot.wander);  // Done
    if (old) {
      EXPECT_FALSE(old->gameObject().activeSelf());  // discarded, not moved
    }
    if (c.held > 0) {
      ASSERT_FALSE(slot.isEmpty);
      EXPECT_EQ(slot.brainrot(), held[0]);
      EXPECT_EQ(bot.carrier->m_currentHoldingBrainrots.size(), static_cast<std::size_t>(c.held - 1));
      EXPECT_EQ(Lines("game brainrot_placed user=1 slot=" + std::to_string(c.slot)), 1);
    } else {
      EXPECT_TRUE(slot.isEmpty);
      EXPECT_EQ(Lines("game brainrot_placed"), 0);
    }
  }
}

TEST_F(TbBotsTest, ABotForZoneZeroWaitsAtTheLineThenAtTheZoneEndThenFetchesAndPlaces) {
  draws_.byRange[{0, 8}] = {0};  // target zone 0
  BuildYard(1);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  bot.put->draw = [](int, int) { return 4; };
  bot.ai->ChangeState(bot.get);
  EXPECT_EQ(bot.get->m_targetZone, 0);
  EXPECT_EQ(bot.get->state(), MiniState::MOVING);
  EXPECT_EQ(bot.get->m_currentDestination, waitingLine_->transform().position());
  ASSERT_TRUE(Until([&] { return bot.get->state() == MiniState::WAITING; }, 20.0f));
  EXPECT_EQ(bot.get->m_currentZone, -1);
  Seconds(2.9f);
  EXPECT_EQ(bot.get->state(), MiniState::WAITING);
  Seconds(0.2f);
  // Just beyond zone 0's far end (z 40): x 10 inside its side, z + 1, y -3.
  EXPECT_EQ(bot.get->m_currentZone, 0);
  EXPECT_EQ(bot.get->state(), MiniState::MOVING);
  EXPECT_EQ(bot.get->m_currentDestination, engine::Vec3(-10.0f, -3.0f, 41.0f));
  ASSERT_TRUE(Until([&] { return bot.get->state() == MiniState::WAITING; }, 20.0f));
  brainrot::Brainrot& other = Lay(1, {0.0f, 0.0f, 50.0f});
  brainrot::Brainrot& wanted = Lay(0, {5.0f, 0.0f, 30.0f});
  Seconds(3.1f);
  EXPECT_EQ(bot.get->state(), MiniState::GETTING_BRAINROT);
  EXPECT_EQ(bot.get->m_targetInteract.Get(), wanted.m_interactComponent.Get());
  ASSERT_TRUE(Until([&] { return bot.get->state() == MiniState::GOING_HOME; }, 20.0f));
  EXPECT_TRUE(wanted.IsTaken);
  EXPECT_FALSE(other.IsTaken);
  ASSERT_TRUE(Until([&] { return bot.behaviour() == bot.put; }, 40.0f));
  ASSERT_TRUE(Until([&] { return bot.behaviour() == bot.wander; }, 20.0f));
  EXPECT_EQ(botBases_[0]->Slot(4)->brainrot(), &wanted);
  EXPECT_EQ(Lines("game brainrot_placed user=1 slot=4"), 1);
}

TEST_F(TbBotsTest, AWaitingBotKeepsWaitingOnlyWhileAWaveIsUpToEightyBehindIt) {
  BuildYard(1);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  engine::GameObject* waveObject = &AddWave();
  struct Case {
    float behind;
    bool waits;
  };
  const Case cases[] = {{0.0f, false}, {80.0f, true}, {80.5f, false}, {-1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.behind);
    Teleport(bot, waitingLine_->transform().position() + engine::Vec3(0.0f, 0.6f, 0.0f));
    Seconds(1.0f);
    bot.ai->ChangeState(bot.wander);
    bot.ai->ChangeState(bot.get);
    ASSERT_TRUE(Until([&] { return bot.get->state() == MiniState::WAITING; }, 2.0f));
    Seconds(2.8f);
    const float z = bot.character.object->transform().position().z;
    waveObject->transform().SetPosition({0.0f, 1.0f, z - c.behind});
    Seconds(0.3f);
    EXPECT_EQ(bot.get->state() == MiniState::WAITING, c.waits);
    EXPECT_EQ(bot.get->m_currentZone, c.waits ? -1 : 0);
  }
}

// Home lies behind the track's start, so a wave running up the track meets a
// homebound bot head-on from the side the wave check watches. With its catch
// from zone 2 the bot stops at zone 1's end, then at zone 0's (the track's
// shelter spots), then at the waiting line, waiting at each while a wave is
// up to 80 nearer home, and only then goes home and places.
TEST_F(TbBotsTest, AHomeboundBotStopsAtEachZoneEndAndTheWaitingLineWhileAWaveComes) {
  draws_.byRange[{0, 8}] = {2};
  BuildYard(1);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  engine::GameObject& wave = AddWave();
  wave.transform().SetPosition({0.0f, 1.0f, 500.0f});  // far ahead: no threat
  brainrot::Brainrot& wanted = Lay(2, {0.0f, 0.0f, 70.0f});
  bot.ai->ChangeState(bot.get);
  bot.get->m_currentZone = 2;
  bot.get->Advance();
  ASSERT_EQ(bot.get->m_targetInteract.Get(), wanted.m_interactComponent.Get());
  ASSERT_TRUE(Until([&] { return bot.get->state() == MiniState::GOING_HOME; }, 20.0f));
  EXPECT_TRUE(wanted.IsTaken);
  struct Stop {
    int stop;
    engine::Vec3 at;
  };
  const Stop stops[] = {{1, {-10.0f, -3.0f, 61.0f}},  // zone 1's far end + 1
                        {0, {-10.0f, -3.0f, 41.0f}},  // zone 0's
                        {TB_GetBrainrotAIState::kWaitingLineStop, waitingLine_->transform().position()}};
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.stop);
    EXPECT_EQ(bot.get->state(), MiniState::GOING_HOME);
    EXPECT_EQ(bot.get->m_homeStop, stop.stop);
    EXPECT_EQ(bot.get->m_currentDestination, stop.at);
    wave.transform().SetPosition({0.0f, 1.0f, stop.at.z - 40.0f});  // coming, nearer home
    ASSERT_TRUE(Until([&] { return bot.get->state() == MiniState::WAITING; }, 20.0f));
    Seconds(6.2f);
    EXPECT_EQ(bot.get->state(), MiniState::WAITING) << "two looks with the wave 40 away";
    EXPECT_EQ(bot.get->m_homeStop, stop.stop);
    const float z = bot.character.object->transform().position().z;
    wave.transform().SetPosition({0.0f, 1.0f, z + 5.0f});  // passed over
    Seconds(3.1f);
  }
  EXPECT_EQ(bot.get->state(), MiniState::GOING_HOME);
  EXPECT_EQ(bot.get->m_homeStop, TB_GetBrainrotAIState::kHomeStop);
  EXPECT_EQ(bot.get->m_currentDestination, homes_[0]->transform().position());
  ASSERT_TRUE(Until([&] { return bot.behaviour() == bot.put; }, 20.0f));
  ASSERT_TRUE(Until([&] { return bot.behaviour() == bot.wander; }, 20.0f));
  EXPECT_EQ(Lines("game brainrot_placed user=1 slot="), 1);
}

// A homebound stop looks at the waves as the bot arrives: with none coming it
// goes on in the same frame; with one coming it waits, and looks again 3 s on.
TEST_F(TbBotsTest, AHomeboundStopLooksOnArrivalAndGoesOnAtOnceWhenClear) {
  struct Case {
    const char* name;
    float wave;  // the wave's z relative to the stop
    bool waits;
  };
  const Case cases[] = {
      {"a wave 40 nearer home", -40.0f, true},
      {"a wave 100 nearer home: too far to matter", -100.0f, false},
      {"a wave just passed", 5.0f, false},
  };
  const engine::Vec3 stop{-10.0f, -3.0f, 41.0f};  // zone 0's far end + 1
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartYard();
    BuildYard(1);
    Frames(2);
    TsunamiBot& bot = bots_[0];
    engine::GameObject& wave = AddWave();
    wave.transform().SetPosition({0.0f, 1.0f, stop.z + c.wave});
    Stacked(bot, 3);
    Teleport(bot, {0.0f, 0.6f, 50.0f});  // between zone 0's end and zone 1's
    Frames(1);
    bot.ai->ChangeState(bot.get);
    ASSERT_EQ(bot.get->m_homeStop, 0);
    ASSERT_TRUE(Until([&] { return bot.get->m_homeStop != 0 || bot.get->state() == MiniState::WAITING; }, 20.0f));
    EXPECT_LT(Horizontal(bot.character.object->transform().position(), stop), 1.0f) << "just arrived";
    if (c.waits) {
      EXPECT_EQ(bot.get->state(), MiniState::WAITING);
      EXPECT_EQ(bot.get->m_homeStop, 0);
      Seconds(2.9f);
      EXPECT_EQ(bot.get->state(), MiniState::WAITING);
      wave.transform().SetPosition({0.0f, 1.0f, 500.0f});  // gone ahead
      Seconds(0.2f);
    }
    EXPECT_EQ(bot.get->state(), MiniState::GOING_HOME);
    EXPECT_EQ(bot.get->m_homeStop, TB_GetBrainrotAIState::kWaitingLineStop);
    EXPECT_EQ(bot.get->m_currentDestination, waitingLine_->transform().position());
  }
}

TEST_F(TbBotsTest, ABotWithSixFilledSlotsGoesHomeEmptyAndThePutStateThenClearsTheSlot) {
  BuildYard(1);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  std::vector<brainrot::Brainrot*> placed;
  for (int i = 0; i < 6; ++i) placed.push_back(&PlaceOn(*botBases_[0], i, 3));
  Lay(bot.get->m_targetZone, {0.0f, 0.0f, 30.0f});
  bot.ai->ChangeState(bot.get);
  bot.get->m_currentZone = bot.get->m_targetZone;
  bot.get->Advance();
  EXPECT_EQ(bot.get->state(), MiniState::GOING_HOME);
  EXPECT_EQ(bot.get->m_currentDestination, homes_[0]->transform().position());
  EXPECT_FALSE(bot.get->m_targetInteract);
  bot.put->draw = [](int, int) { return 2; };
  ASSERT_TRUE(Until([&] { return bot.behaviour() == bot.put; }, 20.0f));
  ASSERT_TRUE(Until([&] { return bot.behaviour() == bot.wander; }, 20.0f));
  EXPECT_TRUE(botBases_[0]->Slot(2)->isEmpty);
  EXPECT_FALSE(placed[2]->gameObject().activeSelf());
  EXPECT_EQ(botBases_[0]->m_activeSlots.size(), 5u);
}

TEST_F(TbBotsTest, ABrainrotTakenMeanwhileSendsTheBotToTheNextOfItsRarity) {
  draws_.byRange[{0, 8}] = {0};
  BuildYard(1);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  const engine::Vec3 at = bot.character.object->transform().position();
  brainrot::Brainrot& first = Lay(0, at + engine::Vec3(0.0f, -0.5f, 6.0f));
  brainrot::Brainrot& second = Lay(0, at + engine::Vec3(4.0f, -0.5f, 10.0f));
  bot.ai->ChangeState(bot.get);
  bot.get->m_currentZone = 0;
  bot.get->Advance();
  ASSERT_EQ(bot.get->m_targetInteract.Get(), first.m_interactComponent.Get());
  // The player takes it first.
  ASSERT_TRUE(first.m_interactComponent->Take(0));
  TakeFromWorld(first);
  ASSERT_TRUE(Until([&] { return bot.get->m_targetInteract.Get() != first.m_interactComponent.Get(); }, 10.0f));
  EXPECT_EQ(bot.get->state(), MiniState::GETTING_BRAINROT);
  EXPECT_EQ(bot.get->m_targetInteract.Get(), second.m_interactComponent.Get());
  ASSERT_TRUE(Until([&] { return bot.get->state() == MiniState::GOING_HOME; }, 10.0f));
  EXPECT_TRUE(second.IsTaken);
  EXPECT_EQ(Lines("game brainrot_taken user=1"), 1);
}

// A bot carries one brainrot at a time. One that enters the fetching state
// still holding its catch (a hunt took it off its way home) heads home with
// it at once, by the stops behind it, and places it.
TEST_F(TbBotsTest, ABotEnteringWithAFullStackHeadsHomeAtOnceAndPlacesWhatItHolds) {
  struct Case {
    const char* name;
    engine::Vec3 at;
    int firstStop;
  };
  const Case cases[] = {
      {"out in zone 2: by zone 1's end", {0.0f, 0.6f, 70.0f}, 1},
      {"on this side of the waiting line: straight home", {-10.0f, 0.6f, 0.0f}, TB_GetBrainrotAIState::kHomeStop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartYard();
    BuildYard(1);
    Frames(2);
    TsunamiBot& bot = bots_[0];
    brainrot::Brainrot& held = Stacked(bot, 3);
    Teleport(bot, c.at);
    Frames(1);
    bot.put->draw = [](int, int) { return 4; };
    bot.ai->ChangeState(bot.get);
    EXPECT_EQ(bot.get->state(), MiniState::GOING_HOME);
    EXPECT_EQ(bot.get->m_homeStop, c.firstStop);
    if (c.firstStop == TB_GetBrainrotAIState::kHomeStop) {
      EXPECT_EQ(bot.get->m_currentDestination, homes_[0]->transform().position());
    }
    ASSERT_TRUE(Until([&] { return bot.behaviour() == bot.put; }, 40.0f));
    ASSERT_TRUE(Until([&] { return bot.behaviour() == bot.wander; }, 20.0f));
    EXPECT_EQ(botBases_[0]->Slot(4)->brainrot(), &held);
    EXPECT_EQ(Lines("game brainrot_placed user=1 slot=4"), 1);
    EXPECT_EQ(Lines("game brainrot_taken user=1"), 1) << "nothing else taken on the way";
  }
}

// At its chosen brainrot a bot whose stack filled meanwhile takes nothing
// (the brainrot stays in the world, free) and goes home with what it holds.
TEST_F(TbBotsTest, ABotArrivingAtItsBrainrotWithAFullStackLeavesItAndGoesHome) {
  draws_.byRange[{0, 8}] = {0};
  BuildYard(1);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  const engine::Vec3 at = bot.character.object->transform().position();
  brainrot::Brainrot& chosen = Lay(0, at + engine::Vec3(0.0f, -0.5f, 6.0f));
  bot.ai->ChangeState(bot.get);
  bot.get->m_currentZone = 0;
  bot.get->Advance();
  ASSERT_EQ(bot.get->m_targetInteract.Get(), chosen.m_interactComponent.Get());
  brainrot::Brainrot& held = Stacked(bot, 3);
  ASSERT_TRUE(Until([&] { return bot.get->state() == MiniState::GOING_HOME; }, 10.0f));
  EXPECT_LT(Horizontal(bot.character.object->transform().position(), chosen.transform().position()), 1.0f);
  EXPECT_FALSE(chosen.IsTaken);
  EXPECT_EQ(std::count(manager_->m_activeBrainrots.begin(), manager_->m_activeBrainrots.end(),
                       engine::Ref<brainrot::Brainrot>(&chosen)),
            1);
  ASSERT_EQ(bot.stack->m_brainrots.size(), 1u);
  EXPECT_EQ(bot.stack->m_brainrots[0].Get(), held.m_interactComponent.Get());
  EXPECT_EQ(Lines("game brainrot_taken user=1"), 1);
  EXPECT_EQ(bot.get->m_currentDestination, homes_[0]->transform().position());
}

TEST_F(TbBotsTest, AnExpiredChoiceIsForgottenAndNeverTakenFromAfar) {
  draws_.byRange[{0, 8}] = {0};
  BuildYard(1);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  const engine::Vec3 at = bot.character.object->transform().position();
  brainrot::Brainrot& chosen = Lay(0, at + engine::Vec3(0.0f, -0.5f, 6.0f));
  bot.ai->ChangeState(bot.get);
  bot.get->m_currentZone = 0;
  bot.get->Advance();
  ASSERT_EQ(bot.get->m_targetInteract.Get(), chosen.m_interactComponent.Get());
  // It expires (back to the pool) and its object is laid out again far away.
  TakeFromWorld(chosen);
  pool_->Return(*chosen.m_meshComponent);
  EXPECT_FALSE(bot.get->m_targetInteract);
  chosen.gameObject().SetActive(true);
  chosen.m_interactComponent->transform().SetPosition(at + engine::Vec3(0.0f, -0.5f, 60.0f));
  chosen.m_interactComponent->SetInteractable(true);
  manager_->m_activeBrainrots.emplace_back(&chosen);
  // At the old spot it takes nothing from afar: it looks again and finds the
  // brainrot where it lies now.
  const engine::Vec3 now = chosen.m_interactComponent->transform().position();
  ASSERT_TRUE(Until([&] { return bot.get->m_currentDestination == now; }, 10.0f));
  EXPECT_FALSE(chosen.IsTaken);
  EXPECT_EQ(Lines("game brainrot_taken"), 0);
  EXPECT_GT(Horizontal(bot.character.object->transform().position(), now), 40.0f);
  ASSERT_TRUE(Until([&] { return chosen.IsTaken; }, 20.0f));
  EXPECT_LT(Horizontal(bot.character.object->transform().position(), now), 1.0f);
}

TEST_F(TbBotsTest, TheBrainTransitionsAsItsTableSays) {
  BuildYard(1);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  tmpl::DeathToggler& toggler = *bot.character.deathToggler;
  struct Row {
    const char* name;
    tmpl::AIState* from;
    std::function<void()> make;
    tmpl::AIState* to;
  };
  const std::vector<Row> rows = {
      {"get -> put on WentHome", bot.get, [&] { bot.get->WentHome = true; }, bot.put},
      {"put -> wander on Done", bot.put, [&] { bot.put->Done = true; }, bot.wander},
      {"put -> do nothing when dead", bot.put, [&] { toggler.IsDead = true; }, bot.nothing},
      {"get -> do nothing when dead", bot.get, [&] { toggler.IsDead = true; }, bot.nothing},
      {"attack -> do nothing when dead", bot.attack, [&] { bot.brain->IsHitting = true; toggler.IsDead = true; }, bot.nothing},
      {"do nothing -> get when alive", bot.nothing, [&] { toggler.IsDead = false; }, bot.get},
      {"wander -> attack on IsHitting", bot.wander, [&] { bot.brain->IsHitting = true; }, bot.attack},
      {"get -> attack on IsHitting", bot.get, [&] { bot.brain->IsHitting = true; }, bot.attack},
      {"attack -> wander without IsHitting", bot.attack, [&] { bot.brain->IsHitting = false; }, bot.wander},
      {"wander stays while dead", bot.wander, [&] { toggler.IsDead = true; }, bot.wander},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    toggler.IsDead = row.from == bot.nothing;
    bot.brain->IsHitting = row.from == bot.attack;
    bot.ai->ChangeState(row.from);
    ASSERT_EQ(bot.behaviour(), row.from);
    row.make();
    bot.ai->Update();
    EXPECT_EQ(bot.behaviour(), row.to);
  }
  toggler.IsDead = false;
}

TEST_F(TbBotsTest, PersonalitiesStartCollectingAfterFiveAndFifteenWanderMoves) {
  for (const int personality : {1, 0}) {
    SCOPED_TRACE(personality);
    RestartYard();
    draws_.byRange[{0, 2}] = {personality};
    BuildYard(1);
    TsunamiBot& bot = bots_[0];
    EXPECT_EQ(bot.brain->m_personalityType, personality);
    EXPECT_EQ(bot.brain->m_movesBeforeCollecting, personality == 1 ? 5 : 15);
    int movesAtSwitch = -1;
    ASSERT_TRUE(Until(
        [&] {
          if (bot.behaviour() == bot.get) return true;
          movesAtSwitch = bot.wander->moveTimes();
          return false;
        },
        240.0f));
    EXPECT_EQ(movesAtSwitch, personality == 1 ? 5 : 15);
    EXPECT_EQ(Lines("game bot_state Bot1 get_brainrot"), 1);
  }
}

TEST_F(TbBotsTest, TheHuntGoesForTheNearestOtherSlappableAndEndsOnTime) {
  draws_.byRange[{15, 120}] = {15};
  draws_.byRange[{5, 8}] = {5};
  BuildYard(3);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  const engine::Vec3 at{0.0f, 0.6f, 0.0f};
  Teleport(bot, at);
  Teleport(bots_[1], at + engine::Vec3(0.0f, 0.0f, 3.0f));
  Teleport(bots_[2], at + engine::Vec3(8.0f, 0.0f, 0.0f));
  player_.character.motor->SetPosition(at + engine::Vec3(3.0f, 0.0f, 0.0f), true);
  Frames(1);
  // The player and Bot2 tie at 3: the player was registered first.
  EXPECT_EQ(&bot.brain->NearestSlappable()->gameObject(), player_.character.object);
  Teleport(bots_[1], at + engine::Vec3(0.0f, 0.0f, 2.5f));
  Frames(1);
  EXPECT_EQ(&bot.brain->NearestSlappable()->gameObject(), bots_[1].character.object);

  // The routine's first hunt: its target chosen when it began, the hunt
  // 15 s after that, for 5 s.
  engine::GameObject* target = bot.attack->m_player.Get();
  ASSERT_TRUE(target);
  EXPECT_NE(target, bot.character.object);
  EXPECT_FALSE(bot.brain->IsHitting);
  Seconds(14.7f);
  EXPECT_FALSE(bot.brain->IsHitting);
  Seconds(0.5f);
  EXPECT_TRUE(bot.brain->IsHitting);
  EXPECT_EQ(Lines("game bot_hunt Bot1 " + target->name()), 1);
  EXPECT_EQ(bot.behaviour(), bot.attack);
  Seconds(4.5f);
  EXPECT_TRUE(bot.brain->IsHitting);
  Seconds(0.6f);
  EXPECT_FALSE(bot.brain->IsHitting);
  EXPECT_EQ(bot.behaviour(), bot.wander);
}

TEST_F(TbBotsTest, ADeathBeforeTheHuntLeavesTheHuntOnItsTime) {
  draws_.byRange[{15, 120}] = {15};
  draws_.byRange[{5, 8}] = {5};
  BuildYard(1);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  bot.ai->ChangeState(bot.get);
  Seconds(5.0f);
  bot.deathEvent->Kill();
  Frames(1);
  EXPECT_EQ(bot.behaviour(), bot.nothing);
  Seconds(3.0f);  // back at its base, collecting
  EXPECT_FALSE(bot.character.deathToggler->IsDead);
  EXPECT_EQ(bot.behaviour(), bot.get);
  Seconds(6.5f);  // 14.5 s after the routine began
  EXPECT_FALSE(bot.brain->IsHitting);
  Seconds(0.7f);
  EXPECT_TRUE(bot.brain->IsHitting);
  EXPECT_EQ(bot.behaviour(), bot.attack);
}

TEST_F(TbBotsTest, ABotKilledWhileHuntingEndsItsHuntAndComesBackOnceAtItsBase) {
  BuildYard(1);
  Frames(2);
  TsunamiBot& bot = bots_[0];
  bot.brain->IsHitting = true;
  Frames(1);
  ASSERT_EQ(bot.behaviour(), bot.attack);
  Teleport(bot, {30.0f, 0.6f, 60.0f});
  Frames(2);
  bot.deathEvent->Kill();
  Frames(1);
  EXPECT_FALSE(bot.brain->IsHitting);
  EXPECT_EQ(bot.behaviour(), bot.nothing);
  Seconds(1.0f);
  respawn_->OnDeath(*bot.character.participant);  // a second report meanwhile
  Seconds(0.8f);
  EXPECT_TRUE(bot.character.deathToggler->IsDead);
  ASSERT_TRUE(Until([&] { return !bot.character.deathToggler->IsDead; }, 0.5f));
  EXPECT_LT(Horizontal(bot.character.object->transform().position(), botBases_[0]->transform().position()), 1.5f);
  Seconds(3.0f);
  EXPECT_EQ(Lines("game respawn bot=Bot1"), 1);
  EXPECT_EQ(bot.behaviour(), bot.get);  // collecting, not wandering
}

// The player dies out on the track: the death sound, the event, the popup
// and the analytics event; then the revive or the popup's timeout.
void TbBotsTest::PlayerDiesThen(bool revived) {
  BuildYard(1);
  Frames(2);
  int died = 0;
  int respawned = 0;
  engine::ScopedConnection d = respawn_->OnPlayerDied.Connect([&] { ++died; });
  engine::ScopedConnection r = respawn_->OnPlayerRespawned.Connect([&] { ++respawned; });
  const engine::Vec3 deathPlace{20.0f, 0.6f, 50.0f};
  player_.character.motor->SetPosition(deathPlace, true);
  Frames(2);
  player_.character.deathEvent->Kill();
  Frames(1);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(OneShots("dead"), 1);
  EXPECT_TRUE(popup_->isShow);
  EXPECT_EQ(CountEvent("player_dead_game_minigame_climb"), 1) << ::testing::PrintToString(EventNames());
  if (revived) {
    respawn_->ReviveInPlace();  // the popup's revive, once the advertisement paid
    Frames(2);
    EXPECT_LT(Horizontal(player_.character.object->transform().position(), deathPlace), 1.5f);
    EXPECT_TRUE(tmpl::ShieldComponent::IsOn());
    Seconds(3.2f);
    EXPECT_FALSE(tmpl::ShieldComponent::IsOn());
  } else {
    Seconds(6.0f);
    EXPECT_LT(Horizontal(player_.character.object->transform().position(), playerBase_->transform().position()),
              1.5f);
    EXPECT_FALSE(tmpl::ShieldComponent::IsOn());
  }
  EXPECT_EQ(respawned, 1);
  EXPECT_FALSE(player_.character.deathToggler->IsDead);
}

TEST_F(TbBotsTest, ThePlayerRevivedByAdvertisementStandsWhereItDiedWithAThreeSecondShield) {
  PlayerDiesThen(true);
}

TEST_F(TbBotsTest, ThePlayerWhoLetsThePopupRunOutRespawnsAtItsBaseUnshielded) { PlayerDiesThen(false); }

}  // namespace
}  // namespace tsunami::testing
