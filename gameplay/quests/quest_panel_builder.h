#pragma once
// The quest panel made in code: a dark plate with the title "Quest", the
// description, up to three reward entries (coloured icon and amount) and
// the fold arrow at the side the title is aligned to. Hidden at scale 0 until
// the quest manager pops it in.
//
//   questManager.m_questItemTemplate = &QuestPanelBuilder::Build;

#include "engine/core/game_object.h"

namespace gameplay {

class QuestPanelBuilder {
 public:
  static constexpr int kRewardItems = 3;
  static constexpr float kWidth = 340.0f;

  // Fills go (a fresh object under the panel's parent) with the panel and
  // its QuestItem.
  static void Build(engine::GameObject& go);
};

}  // namespace gameplay
