#pragma once
// What a 67 bot shows of the skin the level set-up draws for it: the skin's
// first material on the bot's body. It is the bots' handle for the skin
// randomizer, which finds the scene's bots by their BaseAICharacter; the
// bot's movement stays its state machine's, so Restart and StartBehaviour
// do nothing.

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "frame/settings/shop_data.h"
#include "gameplay/bots/base_ai_character.h"

namespace g67::scene {

class G67_BotLook : public gameplay::BaseAICharacter {
 public:
  engine::Ref<engine::MeshRenderer> m_body;
  // The list the skins come from (the randomizer hands over its items).
  const frame::SO_ShopData* m_skins = nullptr;

  void ApplySkin(const frame::ShopItem& skin) override;
  void Restart() override {}
  void StartBehaviour() override {}
};

}  // namespace g67::scene
