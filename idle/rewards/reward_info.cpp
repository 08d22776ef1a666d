/*
 * Turns reward JSON into records and draws their icons. All rewards point into one table of kinds,
 * which is built on first use from the built-in looks and the kinds file and then stays unchanged.
 * Type names are translated in one place, so an unknown name stops the parsing of its entry.
 */
#include "idle/rewards/reward_info.h"

#include <array>
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/data_assets.h"
#include "engine/data/json_fields.h"
#include "engine/render/sprite_art.h"
#include "idle/progress/idle_progress_manager.h"
#include "idle/records/pet_data.h"

namespace idle {

namespace {

// The order must match the RewardType values, because the names are looked up by the enum's number
// and the other way round.
constexpr std::array<std::string_view, kRewardTypeCount> kTypeNames = {"coin", "gem", "pet", "cup"};

std::size_t Slot(RewardType type) { return static_cast<std::size_t>(type); }

// The looks of the four kinds: the kinds file over the built-in ones, read
// once.
const std::array<RewardInfoType_SO, kRewardTypeCount>& Kinds() {
  // A local static is built once, on the first call. Loaded rewards keep pointers into this array,
  // so its entries must not be moved or rebuilt.
  static const std::array<RewardInfoType_SO, kRewardTypeCount> kinds = [] {
    std::array<RewardInfoType_SO, kRewardTypeCount> made;
    // The defaults go in first so that a kind the file leaves out still has a look.
    for (int i = 0; i < kRewardTypeCount; ++i) made[static_cast<std::size_t>(i)] = DefaultRewardKind(static_cast<RewardType>(i));
    const SO_RewardKinds* file = engine::DataAssets::Load<SO_RewardKinds>(kRewardKindsPath);
    if (!file) {
      engine::Log::Error("RewardKind", "no reward kinds in {}: the built-in looks are used", kRewardKindsPath);
      return made;
    }
    // When the file names a kind twice, the later entry wins.
    for (const RewardInfoType_SO& kind : file->m_kinds) made[Slot(kind.m_type)] = kind;
    return made;
  }();
  return kinds;
}

}  // namespace

// The match is exact, so "Coin" gives no type.
std::optional<RewardType> RewardTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
    if (kTypeNames[i] == name) return static_cast<RewardType>(i);
  }
  return std::nullopt;
}

std::string_view RewardTypeName(RewardType type) { return kTypeNames[Slot(type)]; }

RewardInfoType_SO DefaultRewardKind(RewardType type) {
  switch (type) {
    case RewardType::COIN:
      return {type, "reward_coin", engine::Color{1.0f, 0.8f, 0.1f, 1.0f}, "$"};
    case RewardType::GEM:
      return {type, "reward_gem", engine::Color{0.2f, 0.85f, 1.0f, 1.0f}, "G"};
    case RewardType::PET:
      return {type, "reward_pet", engine::Color{1.0f, 0.45f, 0.75f, 1.0f}, "P"};
    case RewardType::CUP:
      return {type, "reward_cup", engine::Color{1.0f, 0.55f, 0.1f, 1.0f}, "T"};
  }
  return {};
}

const RewardInfoType_SO& RewardKind(RewardType type) { return Kinds()[Slot(type)]; }

const RewardItemData_SO* LoadRewardItemData(std::string_view relativePath) {
  const RewardItemData_SO* data = engine::DataAssets::Load<RewardItemData_SO>(relativePath);
  if (!data) engine::Log::Error("RewardItemData", "no reward list in {}: it shows no rewards", relativePath);
  return data;
}

void ShowRewardIcon(const RewardInfo& reward, engine::Image* image, engine::Text* label) {
  // A reward without a kind counts as COIN through type() and gets the coin look.
  const RewardInfoType_SO& kind = reward.m_infoType ? *reward.m_infoType : RewardKind(reward.type());
  std::string sprite = kind.m_sprite;
  if (reward.type() == RewardType::PET) {
    const IdleProgressManager* progress = IdleProgressManager::Instance();
    // Without a progress manager or a pet for this id, the kind's own sprite stays.
    if (const PetItem* pet = progress ? progress->GetPet(reward.m_petId) : nullptr) sprite = pet->m_displayIcon;
  }
  // Whether art exists decides both the tint and the letter. Both are written in either case, so
  // an image or label used again keeps nothing from its former reward.
  const bool art = !engine::FindSpriteArt(sprite).empty();
  if (image) {
    image->SetSprite(sprite);
    image->SetColor(art ? engine::Color::White() : kind.m_color);
  }
  if (label) label->SetText(art ? std::string() : kind.m_label);
}

namespace {

RewardType ReadType(const nlohmann::json& j) {
  std::string name;
  engine::ReadField(j, "m_type", name);
  const std::optional<RewardType> type = RewardTypeFromName(name);
  // Throwing keeps a misspelt type from being loaded as a coin reward, which is the default.
  if (!type) throw engine::DataError(j, "m_type", "'" + name + "' is none of coin, gem, pet, cup");
  return *type;
}

}  // namespace

void from_json(const nlohmann::json& j, RewardInfoType_SO& kind) {
  // This must start from DefaultRewardKind, not RewardKind: it runs while the table of kinds is
  // still being built, and asking for that table here would enter its initialisation again.
  kind = DefaultRewardKind(ReadType(j));
  // The built-in values serve as the fallbacks, so an entry may override just one of them.
  engine::ReadOptional(j, "m_sprite", kind.m_sprite, kind.m_sprite);
  engine::ReadOptional(j, "m_color", kind.m_color, kind.m_color);
  engine::ReadOptional(j, "m_label", kind.m_label, kind.m_label);
}

void from_json(const nlohmann::json& j, SO_RewardKinds& kinds) { engine::ReadField(j, "m_kinds", kinds.m_kinds); }

void from_json(const nlohmann::json& j, RewardInfo& reward) {
  // Stores the address of the shared entry, which lives for the whole run, rather than a copy of
  // the look.
  reward.m_infoType = &RewardKind(ReadType(j));
  engine::ReadOptional(j, "m_amount", reward.m_amount, std::int64_t{0});
  engine::ReadOptional(j, "m_petId", reward.m_petId, 0);
  engine::ReadOptional(j, "m_chance", reward.m_chance, 0);
}

void from_json(const nlohmann::json& j, RewardItemData_SO& data) { engine::ReadField(j, "m_rewards", data.m_rewards); }

}  // namespace idle
