#pragma once
// Runs a mini-game's chain of quests: one quest at a time from a quest
// database, counted from the game's events, paid out through the static
// reward event, logged, saved (the completed count of the current
// mini-game is the index of the next quest) and followed by the next quest
// 1.5 s after each completion.
//
//   quests.StartQuests(&hudRect, database, engine::TextAnchor::MiddleLeft);
//   QuestManager::Instance()->AddProgress(QuestType::Checkpoint, reached);
//
//   // in a wallet binder: the connection goes with the component
//   rewardConnection_ = QuestManager::AddRewardListener(
//       [this](CurrencyMiniGame c, int amount) { if (c == CurrencyMiniGame::Main)
//       coins->Add(amount, true); });
//
// StopQuests ends the chain: no quest runs, progress is ignored, the
// pending next quest is dropped and the panel pops out. The reward event is
// static and cleared when a run starts; listeners are scoped connections,
// so a listener destroyed with its scene is never called by the next
// scene's quests.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"
#include "gameplay/quests/quest_data.h"
#include "gameplay/quests/quest_item.h"

namespace gameplay {

class QuestManager : public engine::SingletonComponent<QuestManager> {
 public:
  using RewardEvent = engine::Event<CurrencyMiniGame, int>;
  using RewardListener = std::function<void(CurrencyMiniGame, int)>;

  // Seconds from a completion to the next quest.
  static constexpr float kNextQuestDelay = 1.5f;
  // The parameter of the completion event: the new completed count.
  static constexpr std::string_view kQuestParam = "quest_index";

  // Builds the panel under the parent given to StartQuests.
  engine::Prefab m_questItemTemplate;

  // Raised once per reward of a completed quest, in order.
  [[nodiscard]] static engine::ScopedConnection AddRewardListener(RewardListener listener);
  static void RemoveRewardListener(engine::ScopedConnection& connection) {
    connection.Disconnect();
  }
  static std::size_t RewardListenerCount() { return rewardEvent_.Count(); }
  static void ResetStatics();

  // Nothing when database is the one running. With a parent, a panel is
  // made there (a panel already shown pops out and is removed first). The
  // quest at the saved completed count loads at once.
  void StartQuests(engine::RectTransform* parent, const SO_QuestDatabase* database,
                   engine::TextAnchor alignment);
  void StopQuests() { StartQuests(nullptr, nullptr, engine::TextAnchor::MiddleCenter); }
  // Counts value towards the running quest when it is of that type:
  // Checkpoint adds 1 when value is the quest's target, others add value.
  void AddProgress(QuestType type, int value);

  const SO_QuestDatabase* currentDatabase() const { return currentDatabase_; }
  int currentIndex() const { return currentIndex_; }
  const std::optional<QuestRuntimeData>& runningQuest() const { return running_; }
  QuestItem* panel() const { return panel_.Get(); }

 private:
  void LoadCurrentQuest();
  void CompleteQuest();
  void GiveRewards(const SO_Quest& quest);
  void CancelPendingLoad();

  static inline RewardEvent rewardEvent_;

  const SO_QuestDatabase* currentDatabase_ = nullptr;
  int currentIndex_ = 0;
  std::optional<QuestRuntimeData> running_;
  engine::Ref<QuestItem> panel_;
  std::uint64_t pendingLoad_ = 0;
};

}  // namespace gameplay
