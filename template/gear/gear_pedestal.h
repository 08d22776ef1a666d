#pragma once
// A walk-in stand offering one gear of a bar (m_id: its position in the
// bar's m_gearTemplates). Walking in only opens the unlock popup; an
// advertisement counts when the popup's rewarded one is granted, and reaching
// the count adds the gear to the bar and hides the stand. A gear already
// unlocked hides the stand at start.

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "frame/zone/unlock_zone.h"
#include "template/gear/cubra_tool_bar.h"
#include "template/gear/unlock_gear_popup.h"

namespace tmpl {

class GearPedestal : public frame::UnlockZone {
 public:
  engine::Ref<CubraToolBar> m_toolBar;
  // The scene's popup; empty: the one registered with the UI controller.
  engine::Ref<UnlockGearPopup> m_popup;
  // The stand's own look, given the mesh and materials of the gear's graphic.
  engine::Ref<engine::MeshFilter> m_mesh;
  engine::Ref<engine::MeshRenderer> m_renderer;

  void Start() override;
  void OnPlayerEnter() override;

  GearToolData* toolData() const;

 private:
  void ShowGearLook(const GearToolData& data);
};

}  // namespace tmpl
