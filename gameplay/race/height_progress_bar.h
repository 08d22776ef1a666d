#pragma once
// A vertical race bar for a truss tower: every frame each bot's icon (one
// per BaseAICharacter of the scene, inactive ones too) and the player's
// icon stand at x 127 and at their height / m_trussHeight of the bar's
// length, unclamped (above the tower: above the bar); the text shows the
// player's height scaled so that the tower's top reads m_fakeHeight
// (negative heights read 0), rewritten only when the number changes.
// Heights are measured from m_truss's foot (world y 0 without a tower).
//
// Everything is found when the bar is created: build the bots and the
// player before it. A tower height of 0 or less is logged then; the icons
// stay at the bar's foot and the text at 0. Without a motor in the scene
// the player's icon and the text stay.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/bots/base_ai_character.h"
#include "gameplay/race/race_icon_panel.h"

namespace gameplay {

class HeightProgressBar : public engine::Component {
 public:
  static constexpr float kIconX = 127.0f;

  void Awake() override;
  void Update() override;

  // The shown number for a height (floor of height / tower x m_fakeHeight,
  // at least 0; 0 for a tower of no height).
  long ShownHeight(float height) const;
  long lastShownHeight() const { return lastShown_; }

  std::vector<engine::Ref<BaseAICharacter>> m_bots;
  engine::Ref<engine::CharacterMotor> m_player;
  std::vector<engine::Ref<engine::Image>> m_botIcons;
  engine::Ref<engine::Image> m_playerIcon;
  engine::Ref<engine::Text> m_playerHeight;
  engine::Ref<engine::RectTransform> m_iconParent;
  engine::Ref<engine::GameObject> m_truss;
  float m_trussHeight = 0.0f;
  float m_fakeHeight = 12000.0f;
  // The text's format, holding the number.
  std::string m_heightFormat = "{} m";

 private:
  float HeightOf(const engine::Vec3& position) const;
  float BarY(float height) const;

  float barLength_ = 0.0f;
  long lastShown_ = -1;
};

}  // namespace gameplay
