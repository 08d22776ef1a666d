#pragma once
// The quest panel made in code: a dark plate with the title "Quest", the
// description, up to three reward entries (coloured icon and amount) and
// the fold arrow at the side the title is aligned to. Hidden at scale 0 until
// the quest manager pops it in.
//
//   questManager.m_questItemTemplate = &QuestPanelBuilder::Build;

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/quests/quest_item.h"

namespace gameplay {

class QuestPanelBuilder {
 public:
  static constexpr int kRewardItems = 3;
  static constexpr float kWidth = 340.0f;

  // The panel's pieces, for a game's own panel component.
  struct Parts {
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* arrow = nullptr;
    engine::Button* arrowButton = nullptr;
    engine::Text* title = nullptr;
    engine::Text* content = nullptr;
    std::vector<engine::Ref<QuestRwItem>> rewards;
    // Gives a panel component (before it awakes) its references.
    void Wire(QuestItem& item) const;
  };

  // Fills go (a fresh object under the panel's parent) with the panel and
  // its QuestItem.
  static void Build(engine::GameObject& go);
  // The panel without its component; the arrow sits at arrowExpandedY.
  static Parts Layout(engine::GameObject& go, float arrowExpandedY = QuestItem::kArrowExpandedY);
};

}  // namespace gameplay
