/*
 * Builds the three popups in the same way: a frame from BuildFrame, the controls on its body, then
 * the popup's component, added with a callback that stores references to those controls. The
 * board's cells are not made along with its popup; BuildRewardCell is handed over as the template
 * that RewardItemManager::Init instantiates. The wheel and the free popup both receive the board's
 * manager, which is where GrantReward lives.
 */
#include "idle/rewards/reward_popup_layout.h"

#include <string>
#include <string_view>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "frame/popup/popup_frame.h"
#include "frame/popup/ui_build.h"
#include "idle/rewards/spin_wheel_ticker.h"

namespace idle {
namespace {

using frame::UiBuild;

frame::PopupFrame BuildFrame(engine::Transform& canvas, const std::string& name, std::string_view title,
                             engine::Vec2 size) {
  return frame::BuildPopupFrame(canvas, name, {.size = size, .title = title});
}

}  // namespace

// Runs for each cell on the object that Instantiate makes, so it must add the RewardItemCell that
// Init looks up there. The texts stay empty here; the reward comes with Setup.
void BuildRewardCell(engine::GameObject& go) {
  engine::RectTransform::Require(go).SetSizeDelta({190, 190});
  go.AddComponent<engine::Image>().SetColor(engine::Color{0.3f, 0.32f, 0.45f, 1.0f});
  engine::Button& button = go.AddComponent<engine::Button>();
  engine::Image& mark = UiBuild::Image("Mark", go.transform(), UiBuild::kTop, {0, -60}, {80, 80}, "");
  // The picture lies on top of the button, so it is kept from catching the clicks meant for it.
  mark.SetRaycastTarget(false);
  engine::Text& letter = UiBuild::Label("Letter", mark.transform(), UiBuild::kCentre, {0, 0}, {80, 80}, "", 44);
  letter.SetColor(engine::Color{0.1f, 0.1f, 0.1f, 1.0f});
  engine::Text& amount = UiBuild::Label("Amount", go.transform(), UiBuild::kCentre, {0, -20}, {180, 36}, "", 28);
  engine::Text& countdown = UiBuild::Label("Countdown", go.transform(), UiBuild::kBottom, {0, 28}, {180, 40}, "", 30);
  // The tick is a text, but the cell holds it as a plain object, so a picture could replace it
  // without a change to RewardItemCell.
  engine::GameObject& tick =
      UiBuild::Label("Tick", go.transform(), UiBuild::kTopRight, {-26, -26}, {44, 44}, "V", 36).gameObject();
  go.AddComponentWith<RewardItemCell>([&](RewardItemCell& c) {
    c.m_button = engine::Ref<engine::Button>(&button);
    c.m_rewardImage = engine::Ref<engine::Image>(&mark);
    c.m_kindLabel = engine::Ref<engine::Text>(&letter);
    c.m_amountText = engine::Ref<engine::Text>(&amount);
    c.m_countdownText = engine::Ref<engine::Text>(&countdown);
    c.m_tickImage = engine::Ref<engine::GameObject>(&tick);
  });
}

RewardItemManager& BuildRewardBoardPopup(engine::Transform& canvas, const RewardItemData_SO* rewards) {
  const frame::PopupFrame f = BuildFrame(canvas, "RewardBoardPopup", "Playtime Rewards", {660, 1000});
  // Three columns of 190 with gaps of 10 take 590 of the 600 width, and twelve cells in four rows
  // take 790 of the 800 height. Larger or more cells need a larger content area.
  engine::RectTransform& content = UiBuild::Rect("Content", *f.body, UiBuild::kCentre, {0, -40}, {600, 800});
  auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.SetCellSize({190, 190});
  grid.SetSpacing({10, 10});
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(3);
  return f.root->gameObject().AddComponentWith<RewardItemManager>([&](RewardItemManager& b) {
    f.Wire(b);
    b.m_contentTransform = engine::Ref<engine::GameObject>(&content.gameObject());
    b.m_itemAddonTemplate = &BuildRewardCell;
    // Only the pointer is kept, so the list must outlive the board: Claim reads it again at each
    // payment.
    b.m_rewardData = rewards;
  });
}

LuckySpin& BuildLuckySpinPopup(engine::Transform& canvas, const RewardItemData_SO* rewards,
                               RewardItemManager* board, int slots) {
  // A list of eight rewards with slots 0 gives eight slots, and no list gives none. A positive
  // count is taken as it is, even when it differs from the list's length.
  if (slots <= 0) slots = rewards ? static_cast<int>(rewards->m_rewards.size()) : 0;
  const frame::PopupFrame f = BuildFrame(canvas, "LuckySpinPopup", "Lucky Spin", {660, 1040});
  engine::Image& disc = UiBuild::Image("Wheel", *f.body, UiBuild::kCentre, {0, 80}, {560, 560}, "",
                                       engine::Color{0.95f, 0.9f, 0.75f, 1.0f});
  // A child of the body and not of the disc, so turning the disc does not carry it along. The
  // disc's top edge lies at 80 + 280 = 360; the pointer, 70 high around 380, reaches down to 345
  // and overlaps the rim by 15.
  engine::GameObject& pointer = UiBuild::Image("Pointer", *f.body, UiBuild::kCentre, {0, 380}, {40, 70}, "",
                                               engine::Color{0.9f, 0.15f, 0.15f, 1.0f})
                                    .gameObject();
  engine::Button& spin = UiBuild::Button("SpinButton", *f.body, UiBuild::kBottom, {-160, 170}, {260, 90}, "button_green", "Spin");
  engine::Button& freeSpin = UiBuild::Button("FreeSpinButton", *f.body, UiBuild::kBottom, {160, 170}, {260, 90}, "button_blue", "Free spin");
  engine::Button& more = UiBuild::Button("GetMoreButton", *f.body, UiBuild::kBottom, {-160, 60}, {260, 80}, "button_gem", "+10 spins");
  engine::Text& cost = UiBuild::Label("GemCost", more.transform(), UiBuild::kBottom, {0, -20}, {260, 30}, "", 24);
  UiBuild::Label("SpinsLabel", *f.body, UiBuild::kBottom, {110, 60}, {160, 60}, "Spins:", 30);
  engine::Text& left = UiBuild::Label("SpinsLeft", *f.body, UiBuild::kBottom, {220, 60}, {80, 60}, "", 34);
  return f.root->gameObject().AddComponentWith<LuckySpin>([&](LuckySpin& s) {
    f.Wire(s);
    // m_thisTransform stays unset, so the ticker's Pointer() falls back to the object it sits on,
    // which is this pointer.
    SpinWheelTicker& ticker = pointer.AddComponent<SpinWheelTicker>();
    // A slot's picture, amount and ticker item share the index i, so the three lists must grow
    // together. The ticker also steps through its items in this order.
    for (int i = 0; i < slots; ++i) {
      engine::Image& slot = UiBuild::Image("Slot" + std::to_string(i), disc.transform(), UiBuild::kCentre, {0, 0}, {80, 80}, "");
      engine::Text& amount = UiBuild::Label("Amount" + std::to_string(i), disc.transform(), UiBuild::kCentre, {0, 0}, {140, 40}, "", 30);
      amount.SetColor(engine::Color{0.1f, 0.1f, 0.1f, 1.0f});
      s.m_rewards.emplace_back(&slot);
      s.m_amountDisplays.emplace_back(&amount);
      ticker.m_tfs.emplace_back(&slot.gameObject());
    }
    s.m_rewardData = rewards;
    s.m_spinPanel = engine::Ref<engine::GameObject>(&disc.gameObject());
    s.m_rewardPopup = engine::Ref<RewardItemManager>(board);
    s.m_imageDistance = 200.0f;
    s.m_textDistance = 120.0f;
    s.m_spin = engine::Ref<engine::Button>(&spin);
    s.m_freeSpin = engine::Ref<engine::Button>(&freeSpin);
    s.m_getMoreSpins = engine::Ref<engine::Button>(&more);
    s.m_gemCostDisplay = engine::Ref<engine::Text>(&cost);
    s.m_amountLeftText = engine::Ref<engine::Text>(&left);
    s.m_arrow = engine::Ref<SpinWheelTicker>(&ticker);
    // Called once the lists, the reward data and both distances are set; until then every slot
    // sits at the disc's centre.
    s.ArrangeSlots();
  });
}

FreePopup& BuildFreePopup(engine::Transform& canvas, const RewardItemData_SO* offers, RewardItemManager* board) {
  const frame::PopupFrame f = BuildFrame(canvas, "FreePopup", "", {560, 560});
  engine::Image& type = UiBuild::Image("Type", *f.body, UiBuild::kCentre, {0, 60}, {140, 140}, "");
  // The gem and coin icons share one spot, so only one of them can be shown at a time without
  // overlap.
  engine::GameObject& gems = UiBuild::Label("GemIcon", *f.body, UiBuild::kCentre, {-150, -60}, {60, 60}, "G", 40).gameObject();
  engine::GameObject& coins = UiBuild::Label("CoinIcon", *f.body, UiBuild::kCentre, {-150, -60}, {60, 60}, "$", 40).gameObject();
  engine::Text& amount = UiBuild::Label("Amount", *f.body, UiBuild::kCentre, {20, -60}, {300, 60}, "", 44);
  engine::Button& accept = UiBuild::Button("AcceptButton", *f.body, UiBuild::kBottom, {0, 80}, {320, 90}, "button_green", "Watch ad");
  return f.root->gameObject().AddComponentWith<FreePopup>([&](FreePopup& p) {
    f.Wire(p);
    // Without offers the popup keeps the rewards it was constructed with.
    if (offers) p.m_availableRewards = offers->m_rewards;
    p.m_acceptButton = engine::Ref<engine::Button>(&accept);
    p.m_amountText = engine::Ref<engine::Text>(&amount);
    // The frame starts with an empty title; handing over its text lets the popup set the wording
    // later.
    p.m_titleText = engine::Ref<engine::Text>(f.title);
    p.m_typeImage = engine::Ref<engine::Image>(&type);
    p.m_iconGems = engine::Ref<engine::GameObject>(&gems);
    p.m_iconCoins = engine::Ref<engine::GameObject>(&coins);
    p.m_rewardManager = engine::Ref<RewardItemManager>(board);
  });
}

}  // namespace idle
