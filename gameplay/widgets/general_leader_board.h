#pragma once
// Base of a leaderboard panel: per row a name, a rank and a value text. The
// player's row (index 2 by default: the third row) shows the saved player
// name, or kDefaultPlayerName when none is saved; the game's subclass writes
// the values (SetValue).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace gameplay {

class General_LeaderBoard : public engine::Component {
 public:
  static constexpr std::string_view kDefaultPlayerName = "You";

  // Writes the player's name into its row, then SetValue(value). A board
  // without the player's row logs an error and writes nothing.
  void SetPlayerRow(double value);
  virtual void SetValue(double value) = 0;

  std::vector<engine::Ref<engine::Text>> txtName;
  std::vector<engine::Ref<engine::Text>> txtIndex;
  std::vector<engine::Ref<engine::Text>> txtValue;
  // The sprite atlas that the value texts' <sprite> tags name.
  std::string spriteAssetValue;
  int playerRowIndex = 2;

 protected:
  // The player's row is one of the board's rows.
  bool HasPlayerRow() const;
};

}  // namespace gameplay
