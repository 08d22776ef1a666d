/*
 * Builds the popup frame, puts two map buttons on it and hands them to the component; the rebirth
 * count in the second caption is plain text, and no condition is tested here.
 */
#include "games/g67/ui/g67_world_ui.h"

namespace g67 {

G67_WorldUI& BuildG67WorldPopup(engine::Transform& canvas) {
  const G67_PopupFrame f = BuildG67PopupFrame(canvas, "G67_WorldUI", "Worlds", {600, 520},
                                              engine::Color{0.15f, 0.40f, 0.30f, 0.95f});
  engine::Button& map1 = PopupButton(f, "Map1Button", {0, 60}, "Map 1", {360, 100});
  engine::Button& map2 = PopupButton(f, "Map2Button", {0, -90}, "Map 2 (2 rebirths)", {360, 100});
  return f.root->gameObject().AddComponentWith<G67_WorldUI>([&](G67_WorldUI& p) {
    f.Wire(p);
    p._buttonmap1 = engine::Ref<engine::Button>(&map1);
    p._buttonmap2 = engine::Ref<engine::Button>(&map2);
  });
}

}  // namespace g67
