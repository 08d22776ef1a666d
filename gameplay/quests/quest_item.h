#pragma once
// The quest panel: the running quest's description with its counts, its
// rewards (icon and amount each), and an arrow button that folds the panel
// to its title bar and opens it again. The quest manager pops it in when a
// quest loads and out when none is left.
//
// The panel starts expanded and hidden (`visible` false); PopIn scales it
// to 1 and PopOut to 0 over one second. A panel made in code comes from
// QuestPanelBuilder (gameplay/quests/quest_panel_builder.h).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"
#include "gameplay/quests/quest_data.h"

namespace gameplay {

// One reward of the panel: the currency's icon and the amount.
class QuestRwItem : public engine::Component {
 public:
  engine::Ref<engine::Image> iconRw;
  engine::Ref<engine::Text> valueText;

  void Show();
  void Hide();
  void SetReward(const QuestRewardMiniGame& reward);
  // The amount as the panel writes it ("+50").
  static std::string AmountText(int amount);
};

class QuestItem : public engine::Component {
 public:
  // Heights of the panel and arrow places, panel units.
  static constexpr float kCollapsedHeight = 35.0f;
  static constexpr float kExpandedHeight = 155.0f;
  static constexpr float kArrowCollapsedY = 40.0f;
  static constexpr float kArrowExpandedY = -70.0f;
  static constexpr float kArrowSideX = 140.0f;
  // Seconds of the fold and of the pop in and out.
  static constexpr float kCollapseSeconds = 1.0f;
  static constexpr float kPopSeconds = 1.0f;
  // Follows the designer's description: the counts of the quest.
  static constexpr const char* kContentSuffix = " ({1}/{2})";

  // The panel's rect (scaled by the pops, resized by the fold).
  engine::Ref<engine::RectTransform> renderQuestRect;
  engine::Ref<engine::RectTransform> arrowRect;
  engine::Ref<engine::Button> collapsibleButton;
  engine::Ref<engine::Text> titleText;
  std::vector<engine::Ref<QuestRwItem>> questRwItems;
  engine::Ref<engine::Text> contentText;

  // The arrow button folds the panel; the title takes the alignment; the
  // arrow sits left (-140), right (140) or in the middle (0) accordingly.
  void Init(engine::TextAnchor alignment);
  void Collapsible();
  void PopIn();
  void PopOut();
  // Pops out, then removes the panel's object once the pop is over.
  void PopOutAndRemove();
  // The description with the counts; with refresh, the reward items follow
  // the quest's rewards.
  void SetQuest(const SO_Quest& quest, int current, bool refresh);

  bool visible() const { return visible_; }
  bool collapsed() const { return collapsed_; }
  int shownRewardCount() const { return shownRewardCount_; }

 protected:
  // Where the arrow sits while the panel is expanded (games with a taller
  // title bar place it lower or higher).
  virtual float ArrowExpandedY() const { return kArrowExpandedY; }

 private:
  QuestRwItem* RewardItem(std::size_t index) const;

  engine::ScopedConnection collapseClick_;
  int shownRewardCount_ = 1;
  bool visible_ = false;
  bool collapsed_ = false;
};

}  // namespace gameplay
