#pragma once
// The tsunami leaderboard: the player's speed level in the middle row,
// surrounded by invented rivals. Rows above show the value + 2 and + 1,
// rows below the value - 1, - 2, ...; the ranks follow the value and the
// saved rebirth count: base = 1000 - 400 x clamp(value x (rebirths + 1) /
// 400, 0, 1), truncated, and row i shows base + i - 2. The rivals' names
// are distinct draws from the shared bot names, drawn at start and again on
// every sixth update. RefreshFromSpeed is the scene's to call (at start and
// whenever the speed shop changes the level).

#include <array>
#include <string_view>

#include "gameplay/widgets/general_leader_board.h"

namespace tsunami {

class Tsunami_LeaderBoard : public gameplay::General_LeaderBoard {
 public:
  static constexpr std::string_view kNameFormat = "{}";
  static constexpr std::string_view kPlayerValueFormat = "{}";
  static constexpr std::string_view kValueSuffix = " speed";
  static constexpr int kUpdatesPerDraw = 5;  // the count returns to 0 on passing it

  std::array<int, 30> m_pickWork{};
  std::array<int, 12> m_pickResult{};
  int m_updateCount = 0;

  void Start() override;
  void RandomizeNames();
  // The player's row from the player's speed level.
  void RefreshFromSpeed();
  void SetValue(double value) override;
  // The rank of the player's row for a value and a rebirth count.
  static int BaseRank(double value, int rebirths);
};

// A five-row board laid out in code under parent (a HUD panel).
Tsunami_LeaderBoard& BuildTsunamiLeaderBoard(engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 pos);

}  // namespace tsunami
