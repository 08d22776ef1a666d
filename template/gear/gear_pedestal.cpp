/*
 * Runs the stand from the scene's start to the moment a player walks in. Start either hides the
 * stand or names it, copies the gear's look and registers it with the bar's data holder;
 * OnPlayerEnter fills the popup and then opens it. Both find the gear through toolData, which
 * looks it up anew at each call, so no pointer to the entry is kept here.
 */
#include "template/gear/gear_pedestal.h"

#include "engine/core/log.h"
#include "frame/popup/ui_controller.h"

namespace tmpl {

GearToolData* GearPedestal::toolData() const {
  CubraToolBar* bar = m_toolBar.Get();
  if (!bar || m_id < 0 || m_id >= static_cast<int>(bar->m_gearTemplates.size())) return nullptr;
  return bar->m_gearTemplates[m_id].get();
}

void GearPedestal::Start() {
  GearToolData* data = toolData();
  if (!data) {
    engine::Log::Warning("GearPedestal", "pedestal {} offers no gear of its bar", m_id);
    Hide();
    return;
  }
  if (data->Unlocked) {
    Hide();
    return;
  }
  SetName(data->m_name);
  ShowGearLook(*data);
  // Reached only with a gear that is present and still locked; a non-null toolData also proves
  // that m_toolBar is set.
  m_toolBar->dataHolder().Register(*this, /*paid=*/false);
}

void GearPedestal::ShowGearLook(const GearToolData& data) {
  if (!data.m_gearTemplate || (!m_mesh && !m_renderer)) return;
  // A copy of the gear, read and thrown away, lends its graphic's look.
  engine::GameObject& copy =
      gameObject().runtime().Instantiate(*data.m_gearTemplate, nullptr, "PedestalLook");
  copy.SetActive(false);
  const Gear* gear = copy.GetComponent<Gear>();
  const engine::GameObject* graphic = gear ? gear->m_equipGraphic.Get() : nullptr;
  const engine::MeshRenderer* look =
      graphic ? graphic->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
  if (look) {
    if (engine::MeshFilter* filter = m_mesh.Get()) filter->SetMesh(look->mesh());
    if (engine::MeshRenderer* renderer = m_renderer.Get()) {
      renderer->SetMesh(look->mesh());
      renderer->SetSharedMaterials(look->sharedMaterials());
    }
  }
  // Reached whether or not a renderer was found, so the copy does not stay behind.
  gameObject().runtime().Destroy(copy);
}

void GearPedestal::OnPlayerEnter() {
  GearToolData* data = toolData();
  UnlockGearPopup* popup =
      m_popup ? m_popup.Get() : frame::UIController::GetPopup<UnlockGearPopup>();
  if (!data || !popup) return;
  popup->SetUp(*this, *data);
  popup->Show();
}

}  // namespace tmpl
