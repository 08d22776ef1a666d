/*
 * Turns one number, the player's speed level, into a whole board. RefreshFromSpeed fetches the
 * level and hands it to the base class's SetPlayerRow; SetValue writes the value and rank columns
 * around it and now and then has the names redrawn. Empty text references are skipped, so a board
 * may leave out cells.
 */
#include "games/tsunami/tsunami_leader_board.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "brainrot/model/brainrot_money.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/constants/game_constants.h"
#include "frame/game_utils/game_utils.h"
#include "frame/popup/ui_build.h"
#include "frame/save/save_store.h"
#include "games/g67/g67_character_speed.h"

namespace tsunami {

void Tsunami_LeaderBoard::Start() { RandomizeNames(); }

// Draws one name index per row, the player's row included, so a row's number is also its place in
// the result. The player's own draw goes unused and that name is left alone. Rows beyond the size
// of m_pickResult keep their text.
void Tsunami_LeaderBoard::RandomizeNames() {
  const int rows = static_cast<int>(txtName.size());
  constexpr int kNames = static_cast<int>(frame::GameConstants::BotNames.size());
  frame::GameUtils::PickRandomUnique(m_pickWork, m_pickResult, rows, kNames);
  for (int row = 0; row < rows && row < static_cast<int>(m_pickResult.size()); ++row) {
    if (row == playerRowIndex) continue;
    const int pick = std::clamp(m_pickResult[static_cast<std::size_t>(row)], 0, kNames - 1);
    if (engine::Text* t = txtName[static_cast<std::size_t>(row)].Get()) {
      t->SetText(fmt::format(kNameFormat, frame::GameConstants::BotNames[static_cast<std::size_t>(pick)]));
    }
  }
}

void Tsunami_LeaderBoard::RefreshFromSpeed() {
  const g67::G67_CharacterSpeed* speed = g67::G67_CharacterSpeed::Instance();
  if (!speed) {
    engine::Log::Error(gameObject().name(), "no player speed for the leaderboard");
    return;
  }
  SetPlayerRow(speed->GetSpeedLevel());
}

// A higher value or more rebirths lowers the rank number, from 1000 down to 600 at most. For
// example, value 50 with 1 rebirth gives a share of 50 x 2 / 400 = 0.25, so the rank is 900 and
// five rows show 898 to 902.
int Tsunami_LeaderBoard::BaseRank(double value, int rebirths) {
  const float share = std::clamp(static_cast<float>(value) * static_cast<float>(rebirths + 1) / 400.0f, 0.0f, 1.0f);
  return static_cast<int>(1000.0f - 400.0f * share);
}

void Tsunami_LeaderBoard::SetValue(double value) {
  // The count is raised before the test: calls one to five reach 5 at most, the sixth reaches 6,
  // resets it and redraws.
  if (++m_updateCount > kUpdatesPerDraw) {
    m_updateCount = 0;
    RandomizeNames();
  }
  const std::int64_t whole = brainrot::BrainrotMoney::MoneyFromFloat(static_cast<float>(value));
  std::string text;
  for (std::size_t row = 0; row < txtValue.size(); ++row) {
    engine::Text* t = txtValue[row].Get();
    if (!t) continue;
    if (static_cast<int>(row) == playerRowIndex) {
      frame::GameUtils::SetNumberText(whole, text, true);
      t->SetText(fmt::format(kPlayerValueFormat, text));
      continue;
    }
    // The offset is tied to the row number, not to playerRowIndex: rows 0, 1, 3 and 4 get +2, +1,
    // -1 and -2, so a value of 10 is surrounded by 12, 11, 9 and 8. Row 2 would get 0, which is
    // why the player belongs there.
    const std::int64_t k = 2 - static_cast<std::int64_t>(row);
    frame::GameUtils::SetNumberText(whole + k, text, true);
    text += kValueSuffix;
    t->SetText(text);
  }
  // The rebirth count is read on each call, so a rebirth shows in the ranks only at the next
  // update.
  const int base = BaseRank(value, frame::SaveStore::GetRebirthCount());
  for (std::size_t row = 0; row < txtIndex.size(); ++row) {
    if (engine::Text* t = txtIndex[row].Get()) t->SetNumber(base + static_cast<int>(row) - 2);
  }
}

Tsunami_LeaderBoard& BuildTsunamiLeaderBoard(engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 pos) {
  using frame::UiBuild;
  // Sets both the panel's height, 34 x 5 + 50 = 220, and the number of rows, which sit at y -55
  // down to -191.
  constexpr int kRows = 5;
  constexpr float kRowHeight = 34.0f;
  engine::RectTransform& panel =
      UiBuild::Rect("Tsunami_LeaderBoard", parent, anchor, pos, {360, kRowHeight * kRows + 50});
  panel.gameObject().AddComponent<engine::Image>().SetColor({0.05f, 0.10f, 0.25f, 0.75f});
  UiBuild::Label("Title", panel.transform(), UiBuild::kTop, {0, -20}, {340, 36}, "Top Speed", 26);
  std::vector<engine::Ref<engine::Text>> names;
  std::vector<engine::Ref<engine::Text>> ranks;
  std::vector<engine::Ref<engine::Text>> values;
  for (int row = 0; row < kRows; ++row) {
    const float y = -55.0f - kRowHeight * static_cast<float>(row);
    const std::string n = std::to_string(row);
    ranks.emplace_back(&UiBuild::Label("Rank" + n, panel.transform(), UiBuild::kTop, {-140, y}, {70, 30}, "", 20));
    names.emplace_back(&UiBuild::Label("Name" + n, panel.transform(), UiBuild::kTop, {-20, y}, {170, 30}, "", 20));
    values.emplace_back(&UiBuild::Label("Value" + n, panel.transform(), UiBuild::kTop, {120, y}, {110, 30}, "", 20));
  }
  // The three lists must stay in the same row order, since SetValue and RandomizeNames address
  // cells by row index.
  return panel.gameObject().AddComponentWith<Tsunami_LeaderBoard>([&](Tsunami_LeaderBoard& b) {
    b.txtName = names;
    b.txtIndex = ranks;
    b.txtValue = values;
  });
}

}  // namespace tsunami
