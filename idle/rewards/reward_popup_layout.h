#pragma once
// The reward popups laid out in code with placeholder art: the playtime
// board (a grid of twelve cells, each the reward's coloured mark with its
// letter, the amount and the time left or the claim text), the lucky spin
// wheel (the slots around a disc, the pointer at the top, spin, free-spin
// and get-more buttons and the spins left) and the free popup (title, the
// offer and the accept button). Each popup object is left inactive; put the
// board under a SceneInitializer. The caller sets the wallets, fly effects
// and the hatch popup.

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "idle/rewards/free_popup.h"
#include "idle/rewards/lucky_spin.h"
#include "idle/rewards/reward_info.h"
#include "idle/rewards/reward_item_manager.h"

namespace idle {

RewardItemManager& BuildRewardBoardPopup(engine::Transform& canvas, const RewardItemData_SO* rewards);
// slots: the number of slots on the wheel (one per reward of the list when
// 0).
LuckySpin& BuildLuckySpinPopup(engine::Transform& canvas, const RewardItemData_SO* rewards,
                               RewardItemManager* board, int slots = 0);
FreePopup& BuildFreePopup(engine::Transform& canvas, const RewardItemData_SO* offers,
                          RewardItemManager* board);

// One board cell (a RewardItemCell with its mark, amount, time and tick) on go.
void BuildRewardCell(engine::GameObject& go);

}  // namespace idle
