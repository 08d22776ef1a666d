#pragma once
// What a reward is: its kind (coins, gems, a pet, cups), the amount, the pet
// of a pet reward and its weight on the lucky spin wheel; and the reward
// lists of the playtime board, the wheel and the free popup.
//
// The kinds' looks come from data/idle/reward_kinds.json (a sprite name,
// drawn from data/art/<name>.png when that file is there, and a stand-in
// colour and letter otherwise); a missing or bad file leaves the built-in
// looks, with an error line.
//
//   const RewardItemData_SO* board = LoadRewardItemData(kPlaytimeBoardPath);
//   if (board) manager.m_rewardData = board;

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace idle {

enum class RewardType { COIN = 0, GEM = 1, PET = 2, CUP = 3 };

inline constexpr int kRewardTypeCount = 4;

// "coin", "gem", "pet", "cup"; none for another text.
std::optional<RewardType> RewardTypeFromName(std::string_view name);
std::string_view RewardTypeName(RewardType type);

// The look of one kind of reward.
struct RewardInfoType_SO {
  RewardType m_type = RewardType::COIN;
  std::string m_sprite;        // art name; empty: the stand-in only
  engine::Color m_color = engine::Color::White();  // the stand-in's colour
  std::string m_label;         // the stand-in's letter
};

struct RewardInfo {
  const RewardInfoType_SO* m_infoType = nullptr;  // never null after loading
  std::int64_t m_amount = 0;
  int m_petId = 0;   // PET only
  int m_chance = 0;  // percent weight on the wheel

  RewardType type() const { return m_infoType ? m_infoType->m_type : RewardType::COIN; }
};

struct RewardItemData_SO {
  std::vector<RewardInfo> m_rewards;
};

struct SO_RewardKinds {
  std::vector<RewardInfoType_SO> m_kinds;
};

inline constexpr std::string_view kRewardKindsPath = "idle/reward_kinds.json";
inline constexpr std::string_view kPlaytimeBoardPath = "idle/rewards/playtime_board.json";
inline constexpr std::string_view kLuckySpinPath = "idle/rewards/lucky_spin.json";
inline constexpr std::string_view kFreeOffersPath = "idle/rewards/free_offers.json";

// The look of a kind: from the kinds file when it names it, else built in.
// The reference stays valid for the whole run.
const RewardInfoType_SO& RewardKind(RewardType type);
// The built-in look (a gold coin, a cyan gem, a pink pet, an orange cup).
RewardInfoType_SO DefaultRewardKind(RewardType type);

// A reward list from the data folder; a missing or bad file is an error line
// and nullptr (the boards then show no entries).
const RewardItemData_SO* LoadRewardItemData(std::string_view relativePath);

// The reward's picture on image: the pet's icon for a pet reward, else the
// kind's sprite, tinted with the kind's stand-in colour when it has no art.
// label, when given, shows the stand-in's letter when there is no art.
void ShowRewardIcon(const RewardInfo& reward, engine::Image* image, engine::Text* label = nullptr);

void from_json(const nlohmann::json& j, RewardInfoType_SO& kind);
void from_json(const nlohmann::json& j, SO_RewardKinds& kinds);
// {"m_type": "coin", "m_amount": 100, "m_petId": 0, "m_chance": 30}
void from_json(const nlohmann::json& j, RewardInfo& reward);
void from_json(const nlohmann::json& j, RewardItemData_SO& data);

}  // namespace idle
