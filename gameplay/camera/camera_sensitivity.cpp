/*
 * Registers at creation and unregisters at destruction, so that the settings profile holds this
 * component only while it exists. Both the saved value and later changes pass through
 * SetSensitivity, which does nothing without a controller.
 */
#include "gameplay/camera/camera_sensitivity.h"

#include "frame/save/save_store.h"

namespace gameplay {

void CameraSensitivity::OnCreate() { frame::GameSettings::RegisterCameraSensitivity(this); }

void CameraSensitivity::Start() { SetSensitivity(frame::SaveStore::GetCameraSensitivity()); }

void CameraSensitivity::OnDestroy() { frame::GameSettings::UnregisterCameraSensitivity(this); }

void CameraSensitivity::SetSensitivity(float value) {
  if (tmpl::TouchLookArea* controller = m_controller.Get()) controller->m_sensitivity = value;
}

}  // namespace gameplay
