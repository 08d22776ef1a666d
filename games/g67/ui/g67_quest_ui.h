#pragma once
// The 67 run's quest panel: the gameplay frame's quest panel with the fold
// arrow sitting higher while expanded (y -25), and a Hide that switches the
// panel off. The quest manager takes it as its panel (it is a QuestItem).
//
//   questManager.m_questItemTemplate = &BuildG67QuestPanel;

#include "engine/core/game_object.h"
#include "gameplay/quests/quest_item.h"

namespace g67 {

class G67_QuestUI : public gameplay::QuestItem {
 public:
  static constexpr float kArrowExpandedY = -25.0f;

  void Hide() { gameObject().SetActive(false); }

 protected:
  float ArrowExpandedY() const override { return kArrowExpandedY; }
};

// Fills go (a fresh object under the panel's parent) with the panel.
void BuildG67QuestPanel(engine::GameObject& go);

}  // namespace g67
