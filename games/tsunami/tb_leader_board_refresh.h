#pragma once
// Shows the player's speed level on the round's leaderboard once, on the
// first frame (after every start step, so the speed shop has given back the
// bought levels), and then turns itself off.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "games/tsunami/tsunami_leader_board.h"

namespace tsunami {

class TB_LeaderBoardRefresh : public engine::Component {
 public:
  engine::Ref<Tsunami_LeaderBoard> m_board;

  void Update() override {
    if (Tsunami_LeaderBoard* b = m_board.Get()) b->RefreshFromSpeed();
    SetEnabled(false);
  }
};

}  // namespace tsunami
