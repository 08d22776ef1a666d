/*
 * Drives the quest panel's animations and keeps its texts and reward entries in step with the
 * running quest. Two flags, for visible and collapsed, change as soon as a call is made, while the
 * tweens catch up over the following second. SetQuest rewrites the description on every call but
 * touches the reward entries only on a refresh, using the number shown last time to decide which
 * to show or hide. Unassigned widget references are skipped.
 */
#include "gameplay/quests/quest_item.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/quests/format_text.h"

namespace gameplay {
namespace {

constexpr float kScaleEpsilonSquared = 1e-10f;

float DistanceSquared(const engine::Vec3& a, const engine::Vec3& b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void QuestRwItem::Show() {
  gameObject().SetActive(true);
}

void QuestRwItem::Hide() {
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void QuestRwItem::SetReward(const QuestRewardMiniGame& reward) {
  if (engine::Image* icon = iconRw.Get()) icon->SetSprite(reward.currencyMiniGame.sprite);
  if (engine::Text* value = valueText.Get()) value->SetText(AmountText(reward.amountRw));
}

std::string QuestRwItem::AmountText(int amount) {
  return fmt::format("+{}", amount);
}

void QuestItem::Init(engine::TextAnchor alignment) {
  if (engine::Button* button = collapsibleButton.Get()) {
    collapseClick_ = button->onClick().Connect([this] { Collapsible(); });
  }
  if (engine::Text* title = titleText.Get()) title->SetAlignment(alignment);
  if (engine::RectTransform* arrow = arrowRect.Get()) {
    const float side = engine::HorizontalFraction(alignment);
    const float x = side == 0.0f ? -kArrowSideX : side == 1.0f ? kArrowSideX : 0.0f;
    // Only x follows the alignment; y belongs to the fold, which animates it in Collapsible.
    arrow->SetAnchoredPosition({x, arrow->anchoredPosition().y});
  }
}

void QuestItem::Collapsible() {
  collapsed_ = !collapsed_;
  engine::RectTransform* arrow = arrowRect.Get();
  engine::RectTransform* panel = renderQuestRect.Get();
  // Earlier tweens on the arrow and panel are killed first, so that a click in the middle of a
  // fold does not leave two tweens pulling towards different ends.
  if (arrow) engine::tween::Kill(&arrow->transform());
  if (panel) engine::tween::Kill(&panel->transform());
  const float rotation = collapsed_ ? 0.0f : 180.0f;
  const float arrowY = collapsed_ ? kArrowCollapsedY : ArrowExpandedY();
  const float height = collapsed_ ? kCollapsedHeight : kExpandedHeight;
  if (arrow) {
    engine::tween::LocalRotate(arrow->transform(), {0.0f, 0.0f, rotation}, kCollapseSeconds);
    engine::tween::AnchorPosY(*arrow, arrowY, kCollapseSeconds);
  }
  if (panel) {
    engine::tween::SizeDelta(*panel, {panel->sizeDelta().x, height}, kCollapseSeconds);
  }
}

void QuestItem::PopIn() {
  if (visible_) return;
  visible_ = true;
  gameObject().SetActive(true);
  engine::RectTransform* panel = renderQuestRect.Get();
  if (!panel) return;
  if (DistanceSquared(panel->localScale(), engine::Vec3(1.0f)) < kScaleEpsilonSquared) return;
  engine::tween::Kill(&panel->transform());
  engine::tween::Scale(panel->transform(), 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
}

void QuestItem::PopOut() {
  if (!visible_) return;
  visible_ = false;
  engine::RectTransform* panel = renderQuestRect.Get();
  if (!panel) return;
  if (DistanceSquared(panel->localScale(), engine::Vec3(0.0f)) < kScaleEpsilonSquared) return;
  engine::tween::Kill(&panel->transform());
  if (!gameObject().activeInHierarchy()) return;
  // The completion holds a Ref and checks it, because the object may be destroyed before the
  // shrink ends.
  engine::Ref<engine::GameObject> self(&gameObject());
  engine::tween::Scale(panel->transform(), 0.0f, kPopSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self] {
        if (engine::GameObject* go = self.Get()) go->SetActive(false);
      });
}

void QuestItem::PopOutAndRemove() {
  PopOut();
  // The delay equals the length of the pop, so the shrink has time to play. The object is
  // destroyed even when PopOut returned early because the panel was already hidden.
  gameObject().runtime().Destroy(gameObject(), kPopSeconds);
}

void QuestItem::SetQuest(const SO_Quest& quest, int current, bool refresh) {
  if (engine::Text* content = contentText.Get()) {
    // The suffix is joined before filling, so one call fills both parts: "Reach checkpoint {0}"
    // with target 2, current 0 and amount 1 gives "Reach checkpoint 2 (0/1)".
    content->SetText(
        FormatCounts(quest.contentQuest + kContentSuffix, quest.target, current, quest.amount));
  }
  if (!refresh) return;
  const std::size_t count = quest.rewardQuest.size();
  for (std::size_t i = 0; i < count; ++i) {
    QuestRwItem* item = RewardItem(i);
    if (!item) continue;
    // Only entries beyond the last shown count need showing. Going from 1 reward to 3 shows
    // entries 1 and 2; going back to 1 hides them in the loop below.
    if (static_cast<int>(i) >= shownRewardCount_) item->Show();
    item->SetReward(quest.rewardQuest[i]);
  }
  for (int i = static_cast<int>(count); i < shownRewardCount_; ++i) {
    if (QuestRwItem* item = RewardItem(static_cast<std::size_t>(i))) item->Hide();
  }
  shownRewardCount_ = static_cast<int>(count);
}

QuestRwItem* QuestItem::RewardItem(std::size_t index) const {
  // A quest with more rewards than the panel has entries logs a warning for each extra one and
  // shows the rest.
  if (index >= questRwItems.size()) {
    engine::Log::Warning(gameObject().name(), "no reward item {} on the quest panel ({} items)",
                         index, questRwItems.size());
    return nullptr;
  }
  return questRwItems[index].Get();
}

}  // namespace gameplay
