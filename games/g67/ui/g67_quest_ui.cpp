/*
 * Lays out a quest panel on the given object and adds a G67_QuestUI wired to the laid-out parts.
 */
#include "games/g67/ui/g67_quest_ui.h"

#include "gameplay/quests/quest_panel_builder.h"

namespace g67 {

void BuildG67QuestPanel(engine::GameObject& go) {
  const gameplay::QuestPanelBuilder::Parts parts =
      gameplay::QuestPanelBuilder::Layout(go, G67_QuestUI::kArrowExpandedY);
  go.AddComponentWith<G67_QuestUI>([&](G67_QuestUI& item) { parts.Wire(item); });
}

}  // namespace g67
