#pragma once
// The settings profile: music, sound and vibration switches, camera
// sensitivity, the rate-popup flag, the best total money of the current
// mini-game and the global skin and wing controller. The values are static
// so that they outlive scene changes; they are loaded from the save store
// when the profile component is created (a second live profile removes
// itself) and every setter writes through at once.

#include "engine/core/singleton.h"
#include "frame/minigames/minigame_data.h"
#include "frame/settings/shop_data.h"
#include "frame/settings/skin_controller.h"

namespace frame {

// Receives the camera sensitivity when the player changes it. The receiver
// registers itself with the profile when created and unregisters when
// destroyed.
class ICameraSensitivityReceiver {
 public:
  virtual ~ICameraSensitivityReceiver() = default;
  virtual void ApplySensitivity(float sensitivity) = 0;
};

class GameSettings : public engine::SingletonComponent<GameSettings> {
 public:
  static inline double BestTotalMoney = 0.0;
  static inline float Sensitivity = 1.0f;  // until a profile is created
  static inline bool MusicOn = false;
  static inline bool SoundOn = false;
  static inline bool VibrationOn = false;
  static inline bool RateDone = false;
  // The global controller (save slots -1), alive for the whole run.
  static inline SkinController CubraSkinController;

  // The skin and wing lists given to the global controller.
  const SO_ShopData* m_skinData = nullptr;
  const SO_WingShopData* m_wingData = nullptr;
  // The mini-game list the home screen shows.
  const SO_MiniGameData* m_minigames = nullptr;

  static void SetMusicOn(bool on);
  static void SetSoundOn(bool on);
  static void SetVibrationOn(bool on);
  // Also hands the value to the registered receiver.
  static void SetCameraSensitivity(float sensitivity);
  static void SetRateDone(bool done);

  static double GetBestTotalMoney() { return BestTotalMoney; }
  // A value below the best changes nothing; otherwise it becomes the best
  // of the current mini-game and is saved.
  static void SetBestTotalMoney(double value);
  // Reloads the best of the current mini-game.
  static void LoadBestTotalMoney();

  static void RegisterCameraSensitivity(ICameraSensitivityReceiver* receiver);
  // Clears the registration only when it is this receiver's.
  static void UnregisterCameraSensitivity(ICameraSensitivityReceiver* receiver);

  // Back to the values of program start (a new run in the same process).
  static void ResetStatics();

 protected:
  void OnSingletonAwake() override { Initialize(); }

 private:
  // Loads the switches and builds the global controller's skins and wings.
  void Initialize();

  static inline ICameraSensitivityReceiver* m_camSens = nullptr;
};

}  // namespace frame
