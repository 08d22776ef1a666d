#pragma once
// A race bar on a canvas (400 units high, its icons anchored at its foot),
// its icon panel with a player icon at x 30, and characters to place: the
// player's motor and bots of either kind.

#include <string>

#include "engine/core/game_object.h"
#include "engine/motor/character_motor.h"
#include "engine/ui/image.h"
#include "frame/popup/ui_build.h"
#include "gameplay/bots/pelmo_bot_ai.h"
#include "gameplay/race/race_icon_panel.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay::testing {

class Climber : public BaseAICharacter {
 public:
  void Restart() override {}
  void StartBehaviour() override {}
};

class RaceBarFixture : public engine::testing::RuntimeFixture {
 protected:
  static constexpr float kBarHeight = 400.0f;

  // The bar and its panel on one object (the panel's bars live beside it).
  RaceIconPanel& MakePanel() {
    engine::Canvas& canvas = frame::UiBuild::Canvas("Hud", nullptr, 0);
    bar_ = &frame::UiBuild::Rect("Bar", canvas.transform(), {0.1f, 0.5f}, {0, 0}, {40, kBarHeight});
    engine::Image& player = frame::UiBuild::Image("PlayerIcon", bar_->transform(), {0.5f, 0.0f},
                                                  {30, 0}, {50, 50}, "", engine::Color::White());
    frame::UiBuild::Image("Face", player.transform(), frame::UiBuild::kCentre, {0, 0}, {40, 40}, "",
                          engine::Color::White());
    return bar_->gameObject().AddComponentWith<RaceIconPanel>([&](RaceIconPanel& p) {
      p.m_iconParent = engine::Ref<engine::RectTransform>(bar_);
      p.m_playerIcon = engine::Ref<engine::Image>(&player);
      p.m_iconTemplate = [](engine::GameObject& go) {
        auto& rect = go.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.5f, 0.0f});
        rect.SetAnchorMax({0.5f, 0.0f});
        go.AddComponent<engine::Image>();
        engine::GameObject& face = go.runtime().CreateGameObject("Face", &go.transform());
        face.AddComponent<engine::RectTransform>();
        face.AddComponent<engine::Image>();
      };
    });
  }
  engine::CharacterMotor& MakePlayer() {
    return Create("Player").AddComponent<engine::CharacterMotor>();
  }
  template <typename Bot>
  Bot& MakeBot(const std::string& name) {
    return Create(name).AddComponent<Bot>();
  }
  static void Place(engine::CharacterMotor& motor, const engine::Vec3& p) { motor.SetPosition(p); }
  static void Place(BaseAICharacter& bot, const engine::Vec3& p) { bot.transform().SetPosition(p); }
  static engine::Vec2 At(const engine::Ref<engine::Image>& icon) {
    return icon->rectTransform().anchoredPosition();
  }

  engine::RectTransform* bar_ = nullptr;
};

}  // namespace gameplay::testing
