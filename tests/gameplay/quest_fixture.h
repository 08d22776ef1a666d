/*
 * Supplies quest tests with ready-made quest data, a manager, a confetti effect and a log of
 * payouts. A test calls RecordRewards before the action that pays, then reads the currency and
 * amount pairs from paid_ in the order they were paid.
 */
#pragma once
// Quest databases, a quest manager with the standard panel, confetti, and a
// recorder of the rewards paid.

#include <string>
#include <utility>
#include <vector>

#include "engine/render/particle_system.h"
#include "frame/effects/particle_manager.h"
#include "gameplay/quests/quest_data.h"
#include "gameplay/quests/quest_manager.h"
#include "gameplay/quests/quest_panel_builder.h"
#include "tests/gameplay/gameplay_fixture.h"

namespace gameplay::testing {

// The rewards are taken by value and moved into the quest; by default there are none.
inline SO_Quest Quest(QuestType type, int amount, int target = 1,
                      std::vector<QuestRewardMiniGame> rewards = {}) {
  SO_Quest q;
  q.titleQuest = "Quest";
  q.contentQuest = "Do it {0}";
  q.questType = type;
  q.amount = amount;
  q.target = target;
  q.rewardQuest = std::move(rewards);
  return q;
}

inline QuestRewardMiniGame Reward(CurrencyMiniGame currency, int amount) {
  return {SO_CurrencyMiniGame{currency, "coin"}, amount};
}

using PaidReward = std::pair<CurrencyMiniGame, int>;

class QuestFixture : public GameplayFixture {
 protected:
  QuestManager& MakeManager() {
    // The panel template is set while the component is being filled, so it is in place before the
    // manager starts.
    return Create("Quests").AddComponentWith<QuestManager>(
        [](QuestManager& m) { m.m_questItemTemplate = &QuestPanelBuilder::Build; });
  }
  engine::ParticleSystem& MakeConfetti() {
    // The pointer is filled inside the Build callback and read after it, so the callback must have
    // run by the time Build returns. The particle system is created first because the particle
    // manager takes its address.
    engine::ParticleSystem* confetti = nullptr;
    Build([&] {
      confetti = &Create("Confetti")
                      .AddComponentWith<engine::ParticleSystem>(
                          [](engine::ParticleSystem& p) { p.SetPlayOnAwake(false); });
      Create("Particles").AddComponentWith<frame::ParticleManager>([&](frame::ParticleManager& m) {
        m.m_confetti = confetti;
      });
    });
    return *confetti;
  }
  // Records every reward paid while the fixture lives.
  void RecordRewards() {
    // The listener captures this, so it must not outlive the fixture; the stored connection ties
    // it to the fixture's lifetime.
    rewards_ = QuestManager::AddRewardListener(
        [this](CurrencyMiniGame c, int amount) { paid_.emplace_back(c, amount); });
  }

  std::vector<PaidReward> paid_;
  // Declared after paid_ and therefore destroyed before it, so the listener is disconnected while
  // the list it writes to still exists.
  engine::ScopedConnection rewards_;
};

}  // namespace gameplay::testing
