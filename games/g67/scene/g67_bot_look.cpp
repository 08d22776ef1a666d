/*
 * Puts a drawn skin on a bot's body by looking its name up in the skin list, whose entries carry
 * the materials.
 */
#include "games/g67/scene/g67_bot_look.h"

#include "engine/core/game_object.h"
#include "engine/render/material_library.h"

namespace g67::scene {

void G67_BotLook::ApplySkin(const frame::ShopItem& skin) {
  engine::MeshRenderer* body = m_body.Get();
  if (!body || !m_skins) return;
  for (const frame::SkinShopData& item : m_skins->m_shopItemData) {
    // Without a usable match the body keeps its present material.
    if (item.m_itemName != skin.m_itemName || item.m_materials.empty()) continue;
    body->SetSharedMaterial(gameObject().runtime().Service<engine::MaterialLibrary>().Get(item.m_materials.front()));
    return;
  }
}

}  // namespace g67::scene
