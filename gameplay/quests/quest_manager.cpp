/*
 * Steps through a quest database, one quest at a time, starting at the saved completed count.
 * StartQuests sets up the panel and loads the first quest, AddProgress counts events, and
 * CompleteQuest pays, saves and schedules the next LoadCurrentQuest. Stopping takes the same path
 * with a null database, which makes the load find no quest and close the panel.
 */
#include "gameplay/quests/quest_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/save/save_store.h"
#include "frame/trace/game_trace.h"

namespace gameplay {
namespace {
const engine::RunStaticsReset kRunReset{"QuestManager", &QuestManager::ResetStatics};
}  // namespace

engine::ScopedConnection QuestManager::AddRewardListener(RewardListener listener) {
  return rewardEvent_.Connect(std::move(listener));
}

void QuestManager::ResetStatics() {
  rewardEvent_.Clear();
}

void QuestManager::StartQuests(engine::RectTransform* parent, const SO_QuestDatabase* database,
                               engine::TextAnchor alignment) {
  if (database == currentDatabase_) return;
  // Whatever ran before is over: its completion must not load a quest of
  // the new chain (or one after a stop) later.
  CancelPendingLoad();
  running_.reset();
  // Without a parent the current panel stays, and LoadCurrentQuest either refills it for the new
  // chain or pops it out on a stop.
  if (parent) {
    if (QuestItem* old = panel_.Get()) old->PopOutAndRemove();
    panel_.Reset();
    if (!m_questItemTemplate) {
      engine::Log::Warning(gameObject().name(), "no quest panel template; quests run unseen");
    } else {
      engine::GameObject& made = gameObject().runtime().Instantiate(
          m_questItemTemplate, &parent->transform(), "QuestItem");
      panel_ = made.GetComponent<QuestItem>();
      if (QuestItem* item = panel_.Get()) {
        item->Init(alignment);
      } else {
        engine::Log::Warning(gameObject().name(), "the quest panel template made no QuestItem");
      }
    }
  }
  currentDatabase_ = database;
  currentIndex_ = frame::SaveStore::GetCompletedQuestCount();
  LoadCurrentQuest();
}

void QuestManager::LoadCurrentQuest() {
  pendingLoad_ = 0;
  // An index equal to the number of quests means the chain is finished: with 3 quests and a saved
  // count of 3, nothing runs and the panel closes.
  if (currentDatabase_ && currentIndex_ >= 0 &&
      currentIndex_ < static_cast<int>(currentDatabase_->quests.size())) {
    const SO_Quest& quest = currentDatabase_->quests[static_cast<std::size_t>(currentIndex_)];
    running_ = QuestRuntimeData{&quest, 0, false};
    frame::GameTrace::WriteFormat("quest", "{} start", currentIndex_);
    if (QuestItem* item = panel_.Get()) {
      item->PopIn();
      item->SetQuest(quest, 0, true);
    }
    return;
  }
  running_.reset();
  if (QuestItem* item = panel_.Get()) item->PopOut();
  // The reference is dropped once the chain ends, so a later chain shows a panel only if
  // StartQuests gets a parent.
  panel_.Reset();
}

void QuestManager::AddProgress(QuestType type, int value) {
  if (!running_ || running_->completed || type != running_->quest->questType) return;
  const SO_Quest& quest = *running_->quest;
  if (type == QuestType::Checkpoint) {
    if (value != quest.target) return;
    running_->currentAmount += 1;
  } else {
    // The sum is not clamped: 8 of 10 plus 5 gives 13, which the panel shows as it is, and the
    // quest completes because IsComplete tests for at least the amount.
    running_->currentAmount += value;
  }
  if (QuestItem* item = panel_.Get()) item->SetQuest(quest, running_->currentAmount, false);
  if (running_->IsComplete()) CompleteQuest();
}

void QuestManager::CompleteQuest() {
  // Set before the rewards go out, so AddProgress ignores events raised by a reward listener or
  // arriving during the wait for the next quest.
  running_->completed = true;
  GiveRewards(*running_->quest);
  // From here the index is that of the next quest. Finishing quest 0 sends "1" to analytics, while
  // the trace below subtracts 1 to name the quest that ended.
  currentIndex_ += 1;
  const std::string index = std::to_string(currentIndex_);
  frame::AnalyticsLogger::LogEvent(
      frame::GameConstants::GetCompleteQuestEvent(frame::MiniGameRegistry::CurrentLogName()),
      {{std::string(kQuestParam), index}});
  frame::SaveStore::SetCompletedQuestCount(frame::SaveStore::GetCompletedQuestCount() + 1);
  frame::GameTrace::WriteFormat("quest", "{} complete", currentIndex_ - 1);
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) {
    particles->PlayConfetti();
  }
  // The id is kept so that StartQuests can cancel the load; 0 stands for none pending.
  pendingLoad_ = Invoke([this] { LoadCurrentQuest(); }, kNextQuestDelay);
}

void QuestManager::GiveRewards(const SO_Quest& quest) {
  for (const QuestRewardMiniGame& reward : quest.rewardQuest) {
    if (rewardEvent_.Empty()) continue;  // nobody to pay: the reward is lost
    rewardEvent_.Raise(reward.currencyMiniGame.currencyType, reward.amountRw);
  }
}

void QuestManager::CancelPendingLoad() {
  if (pendingLoad_ != 0) CancelInvoke(pendingLoad_);
  pendingLoad_ = 0;
}

}  // namespace gameplay
