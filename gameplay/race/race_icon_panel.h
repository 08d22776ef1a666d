#pragma once
// The icons of a race bar: one per bot, made from m_iconTemplate under
// m_iconParent, and the player's, drawn above them. Each icon's first child
// image is its race image (the face a game tints or swaps).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace gameplay {

class RaceIconPanel : public engine::Component {
 public:
  // Makes n bot icons, each at the player icon's anchored position, records
  // them and their race images, then puts the player icon on top of the
  // drawing order and records its race image.
  void SpawnIcons(int n);

  std::vector<engine::Ref<engine::Image>> m_icons;
  std::vector<engine::Ref<engine::Image>> m_raceImages;
  engine::Ref<engine::Image> m_playerRaceImage;
  // Builds one bot icon: an Image on the object, its race image on the
  // first child.
  engine::Prefab m_iconTemplate;
  engine::Ref<engine::RectTransform> m_iconParent;
  engine::Ref<engine::Image> m_playerIcon;
};

// The image on the first child of an icon (nullptr without one).
engine::Image* FirstChildImage(const engine::Image& icon);

}  // namespace gameplay
