#pragma once
// The brainrot layer's test yard (hub --scene BrainrotTestYard), built in
// code from data/brainrot/test_yard.json: the player on a ground plate with
// the on-screen controls, the brainrot pool and manager, and one row of
// brainrots per rarity tier of the kind table, some mutated and levelled,
// each with its stat panel facing the camera and a tier label at the row's
// head; left of the rows the player's base of three floors (30 slots with
// collect plates and slot buttons), right of them a bot base of 29 slots,
// and a coin counter at the top of the screen. The player carries
// brainrots picked up from the rows to a receive zone at its base, can
// steal from the bot base and is slapped by two bots (yard_carry.h).
// Trace once the bases stand:
// "game brainrot_bases player_slots=<n> player_filled=<n> bot_filled=<n>".

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace brainrot {

inline constexpr std::string_view kBrainrotTestYardSceneName = "BrainrotTestYard";
inline constexpr int kBrainrotTestYardBuildIndex = 110;
inline constexpr std::string_view kBrainrotTestYardFile = "brainrot/test_yard.json";
inline constexpr int kYardPlayerSlots = 30;  // three floors
inline constexpr int kYardBotSlots = 29;

struct BrainrotTestYardLayout {
  std::string kinds = "brainrot/tsunami_kinds.json";
  std::string mutationPool = "brainrot/mutation_pool.json";
  std::vector<std::string> baseMaterials;           // the manager's base-material list
  std::map<std::string, std::string> materials;     // material name -> colour "#RRGGBB"
  float columnSpacing = 3.0f;
  float rowSpacing = 4.5f;
  int perRow = 3;                                   // brainrots per tier at most
  std::vector<std::string> mutations{"Default"};    // by column, repeating
  std::vector<int> levels{0};                       // by column, repeating
};
void from_json(const nlohmann::json& j, BrainrotTestYardLayout& layout);

void RegisterBrainrotTestYardScene();

}  // namespace brainrot
