#pragma once
// The designer's quest lists: which events a quest counts, how many it
// needs, what it pays and in which of the game's wallets.
//
//   SO_Quest reach;
//   reach.contentQuest = "Reach checkpoint {0}";
//   reach.questType = QuestType::Checkpoint;
//   reach.target = 2;
//   reach.rewardQuest = {{coins, 50}};
//   SO_QuestDatabase database{.quests = {reach, ...}};
//
// A database is read-only while quests run from it and must outlive the
// quest manager's use of it (data assets live for the run).

#include <string>
#include <vector>

namespace gameplay {

enum class QuestType {
  PlayTimes = 0,
  Type1 = 1,
  Type2 = 2,
  Type3 = 3,
  Type4 = 4,
  Type5 = 5,
  Type6 = 6,
  Type7 = 7,
  Checkpoint = 99,
  Win = 100,
};

// Which of a game's wallets a reward goes to.
enum class CurrencyMiniGame { Main = 0, Extra = 1, Extra2 = 2 };

// The game a quest belongs to (not read by the quest logic).
enum class GameType { SchoolRun = 0, Dig = 1, Pizza = 2, SixSeven = 3, FindBrainrot = 4 };

// A currency as the quest panel shows it.
struct SO_CurrencyMiniGame {
  CurrencyMiniGame currencyType = CurrencyMiniGame::Main;
  std::string sprite;  // the icon's sprite name
};

struct QuestRewardMiniGame {
  SO_CurrencyMiniGame currencyMiniGame;
  int amountRw = 0;
};

struct SO_Quest {
  GameType gameType = GameType::SchoolRun;
  // Not shown by the panel (its title comes with the panel).
  std::string titleQuest;
  // Format text: {0} the target, {1} the current amount, {2} the amount.
  std::string contentQuest;
  QuestType questType = QuestType::PlayTimes;
  // For Checkpoint quests: the checkpoint value that counts.
  int target = 1;
  // The count that completes the quest.
  int amount = 1;
  // Paid on completion, in order.
  std::vector<QuestRewardMiniGame> rewardQuest;
};

struct SO_QuestDatabase {
  int amountQuestDisplay = 1;    // not read
  std::vector<SO_Quest> quests;  // in play order
};

// The quest being played.
struct QuestRuntimeData {
  const SO_Quest* quest = nullptr;
  int currentAmount = 0;
  bool completed = false;

  bool IsComplete() const { return quest && currentAmount >= quest->amount; }
};

}  // namespace gameplay
