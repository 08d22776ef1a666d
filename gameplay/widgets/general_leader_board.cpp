/*
 * Fills the player's own leaderboard row with the saved name and a value, after checking that the
 * row exists.
 */
#include "gameplay/widgets/general_leader_board.h"

#include "engine/core/log.h"
#include "frame/save/save_store.h"

namespace gameplay {

bool General_LeaderBoard::HasPlayerRow() const {
  return playerRowIndex >= 0 && playerRowIndex < static_cast<int>(txtName.size());
}

void General_LeaderBoard::SetPlayerRow(double value) {
  if (!HasPlayerRow()) {
    engine::Log::Error(name(), "leaderboard has {} rows, the player's row {} is not one of them",
                       txtName.size(), playerRowIndex);
    return;
  }
  std::string playerName = frame::SaveStore::GetPlayerName();
  if (playerName.empty()) playerName = kDefaultPlayerName;
  // A row whose text reads none loses only the name; SetValue still runs.
  if (engine::Text* text = txtName[static_cast<std::size_t>(playerRowIndex)].Get()) {
    text->SetText(playerName);
  }
  SetValue(value);
}

}  // namespace gameplay
