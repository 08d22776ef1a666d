/*
 * Keeps a gear's worn flag, graphic and animation overrides in step as the gear controller puts it
 * on and takes it off. Attach prepares the graphic once, hidden; ShowGraphics and HideGraphics
 * then work on the graphics set passed in.
 */
#include "template/gear/gear.h"

#include "engine/core/transform.h"

namespace tmpl {

void Gear::OnEquip() {
  isEquipped_ = true;
  OnEquipState.Raise(true);
}

void Gear::OnUnequip() {
  isEquipped_ = false;
  OnEquipState.Raise(false);
  // HideGraphics resets only the animator layer, so the graphic itself is hidden here.
  SetGraphicActive(false);
}

void Gear::Attach(EquipGraphics& graphics) {
  engine::GameObject* graphic = m_equipGraphic.Get();
  if (!graphic) return;
  if (engine::GameObject* part = graphics.FindBodyPart(m_equipBodypart)) {
    graphic->transform().SetParent(&part->transform(), false);
  }
  graphic->SetActive(false);
  // The pose is set after parenting, so it is relative to the body part when one was found.
  if (UseLocalPos) {
    graphic->transform().SetLocalPosition(m_localPos);
    graphic->transform().SetLocalRotation(engine::Euler(m_localRot));
  }
}

void Gear::ShowGraphics(EquipGraphics& graphics) {
  SetGraphicActive(true);
  if (!HasOverrideAnim) return;
  if (engine::Animator* anim = graphics.m_animator.Get()) {
    // An animator with two layers accepts index 0 or 1; any other index skips the weight, yet the
    // animator is still remembered and the clips are still replaced.
    if (m_overrideMaskIndex >= 0 && m_overrideMaskIndex < anim->layerCount()) {
      anim->SetLayerWeight(m_overrideMaskIndex, 1.0f);
    }
    animator_ = anim;
  }
  if (graphics.overrideController) {
    for (const auto& info : m_overrideAnims) {
      graphics.overrideController->SetClip(info.ClipName, info.OverrideClip);
    }
  }
}

void Gear::HideGraphics(EquipGraphics& graphics) {
  if (!HasOverrideAnim) return;
  engine::Animator* anim = graphics.m_animator.Get();
  if (anim && m_overrideMaskIndex >= 0 && m_overrideMaskIndex < anim->layerCount()) {
    anim->SetLayerWeight(m_overrideMaskIndex, 0.0f);
  }
}

engine::GameObject* Gear::Character() const {
  engine::Transform* parent = transform().parent();
  if (!parent) return nullptr;
  engine::Transform* grandparent = parent->parent();
  return grandparent ? &grandparent->gameObject() : &parent->gameObject();
}

void Gear::SetGraphicActive(bool active) {
  if (engine::GameObject* graphic = m_equipGraphic.Get()) graphic->SetActive(active);
}

}  // namespace tmpl
