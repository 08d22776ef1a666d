/*
 * Keeps the settings as static values that mirror the save stores. Initialize reads the switches
 * and sensitivity and builds the global skin controller, while the setters change the static value
 * and write it to the store. The best total money is not part of Initialize and comes in through
 * LoadBestTotalMoney. ResetStatics restores the starting values without saving them.
 */
#include "frame/settings/game_settings.h"

#include "engine/core/run_statics.h"
#include "frame/save/minigame_save_store.h"
#include "frame/save/save_store.h"

namespace frame {

void GameSettings::ResetStatics() {
  BestTotalMoney = 0.0;
  Sensitivity = 1.0f;
  MusicOn = false;
  SoundOn = false;
  VibrationOn = false;
  RateDone = false;
  CubraSkinController.Reset();
  m_camSens = nullptr;
}

namespace {
// Constructed during static initialisation to register ResetStatics with the engine; nothing else
// refers to it.
const engine::RunStaticsReset kRunReset{"GameSettings", &GameSettings::ResetStatics};
}  // namespace

void GameSettings::Initialize() {
  MusicOn = SaveStore::GetMusicOn();
  SoundOn = SaveStore::GetSoundOn();
  VibrationOn = SaveStore::GetVibrationOn();
  Sensitivity = SaveStore::GetCameraSensitivity();
  RateDone = SaveStore::GetRateDone();

  SkinController& skins = CubraSkinController;
  // Slots and lists must be set before InitSkins and InitWings, which read both.
  skins.skinSlot = -1;
  skins.wingSlot = -1;
  skins.skinData = m_skinData;
  skins.wingData = m_wingData;
  skins.InitSkins();
  skins.InitWings();
}

void GameSettings::SetMusicOn(bool on) {
  MusicOn = on;
  SaveStore::SetMusicOn(on);
}

void GameSettings::SetSoundOn(bool on) {
  SoundOn = on;
  SaveStore::SetSoundOn(on);
}

void GameSettings::SetVibrationOn(bool on) {
  VibrationOn = on;
  SaveStore::SetVibrationOn(on);
}

void GameSettings::SetCameraSensitivity(float sensitivity) {
  Sensitivity = sensitivity;
  if (m_camSens) m_camSens->ApplySensitivity(sensitivity);
  SaveStore::SetCameraSensitivity(sensitivity);
}

void GameSettings::SetRateDone(bool done) {
  RateDone = done;
  SaveStore::SetRateDone(done);
}

void GameSettings::SetBestTotalMoney(double value) {
  // With a best of 500, 400 is dropped while 500 is saved again. The comparison uses the static
  // value, so the current mini-game's best has to be loaded first.
  if (value < BestTotalMoney) return;
  BestTotalMoney = value;
  MinigameSaveStore::SetBestTotalMoney(value);
}

void GameSettings::LoadBestTotalMoney() {
  BestTotalMoney = MinigameSaveStore::GetBestTotalMoney();
}

void GameSettings::RegisterCameraSensitivity(ICameraSensitivityReceiver* receiver) {
  m_camSens = receiver;
}

void GameSettings::UnregisterCameraSensitivity(ICameraSensitivityReceiver* receiver) {
  // If a new receiver registers before the old one unregisters, the late call must not remove the
  // new one.
  if (m_camSens == receiver) m_camSens = nullptr;
}

}  // namespace frame
