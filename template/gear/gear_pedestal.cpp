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
  m_toolBar->dataHolder().Register(*this, /*paid=*/false);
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
