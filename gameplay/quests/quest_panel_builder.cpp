/*
 * Builds the quest panel's widgets in code and connects them to a QuestItem. Layout creates the
 * objects and returns them as Parts without adding a QuestItem, and Wire copies them into the
 * item's fields; Build does both for a plain QuestItem. The starting state laid out here has to
 * match the item's own defaults: hidden, expanded and with one reward entry shown.
 */
#include "gameplay/quests/quest_panel_builder.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/popup/ui_build.h"
#include "gameplay/quests/quest_item.h"

namespace gameplay {

using engine::Color;
using engine::Vec2;
using frame::UiBuild;

void QuestPanelBuilder::Parts::Wire(QuestItem& item) const {
  item.renderQuestRect = panel;
  item.arrowRect = arrow;
  item.collapsibleButton = arrowButton;
  item.titleText = title;
  item.contentText = content;
  item.questRwItems = rewards;
}

void QuestPanelBuilder::Build(engine::GameObject& go) {
  const Parts parts = Layout(go);
  go.AddComponentWith<QuestItem>([&](QuestItem& item) { parts.Wire(item); });
}

// arrowExpandedY should equal what the wired item's ArrowExpandedY returns, or the arrow will
// settle at a different height after the first fold and unfold.
QuestPanelBuilder::Parts QuestPanelBuilder::Layout(engine::GameObject& go, float arrowExpandedY) {
  engine::RectTransform& panel = engine::RectTransform::Require(go);
  // With the pivot on the top edge, a change of height in Collapsible moves the bottom edge and
  // leaves the title in place.
  panel.SetPivot({0.5f, 1.0f});
  panel.SetSizeDelta({kWidth, QuestItem::kExpandedHeight});
  // Scale 0 is the hidden state from which the first PopIn grows; at scale 1 PopIn would skip its
  // animation.
  panel.SetLocalScale(engine::Vec3(0.0f));
  go.AddComponent<engine::Image>().SetColor({0.10f, 0.12f, 0.22f, 0.85f});

  engine::Text& title = UiBuild::Label("Title", panel.transform(), UiBuild::kTop, {0.0f, -18.0f},
                                       {kWidth - 20.0f, 30.0f}, "Quest", 26.0f);
  title.SetColor({1.0f, 0.85f, 0.2f, 1.0f});
  // Beside the arrow, which sits at the left, the middle or the right.
  engine::Text& content = UiBuild::Label("Content", panel.transform(), UiBuild::kTop,
                                         {12.0f, -62.0f}, {kWidth - 60.0f, 50.0f}, "", 20.0f);

  // Reward entries along the bottom; the first is shown, the rest wait for
  // a quest with more rewards.
  std::vector<engine::Ref<QuestRwItem>> rewards;
  for (int i = 0; i < kRewardItems; ++i) {
    // Entries are spaced 100 apart from x = -100, so entry 0 sits at -100 and entry 1 at 0; a
    // width of 90 leaves a gap of 10.
    engine::RectTransform& entry =
        UiBuild::Rect("Reward" + std::to_string(i), panel.transform(), UiBuild::kTop,
                      {-100.0f + 100.0f * static_cast<float>(i), -120.0f}, {90.0f, 36.0f});
    engine::Image& icon = UiBuild::Image("Icon", entry.transform(), {0.0f, 0.5f}, {16.0f, 0.0f},
                                         {28.0f, 28.0f}, "", Color{1.0f, 0.8f, 0.1f, 1.0f});
    engine::Text& value = UiBuild::Label("Value", entry.transform(), {0.5f, 0.5f}, {14.0f, 0.0f},
                                         {60.0f, 32.0f}, "", 22.0f);
    QuestRwItem& item = entry.gameObject().AddComponentWith<QuestRwItem>([&](QuestRwItem& r) {
      r.iconRw = &icon;
      r.valueText = &value;
    });
    rewards.emplace_back(&item);
    // One active entry matches the initial shownRewardCount_ of 1, from which SetQuest works out
    // what to show. Leaving more active would keep empty entries on screen for a quest with one
    // reward.
    if (i > 0) entry.gameObject().SetActive(false);
  }

  engine::Button& arrow =
      UiBuild::Button("Arrow", panel.transform(), UiBuild::kTop, {0.0f, arrowExpandedY},
                      {30.0f, 30.0f}, "button_small", "v");
  engine::RectTransform& arrowRect = engine::RectTransform::Require(arrow.gameObject());
  // 180 degrees is the angle Collapsible uses for the expanded panel, so the first fold turns the
  // arrow from 180 to 0.
  arrowRect.SetLocalRotation(engine::Euler(0.0f, 0.0f, 180.0f));

  Parts parts;
  parts.panel = &panel;
  parts.arrow = &arrowRect;
  parts.arrowButton = &arrow;
  parts.title = &title;
  parts.content = &content;
  parts.rewards = std::move(rewards);
  return parts;
}

}  // namespace gameplay
