#pragma once
// The scenes of the frame, built in code:
//   "Boot" (build index 0)   the boot object with the loading screen and its
//                            overlays, the settings profile, analytics start-up,
//                            consent gate, notifications, the ads facade, the
//                            audio service and the routine host; all kept
//                            across loads
//   "Home" (build index 1)   the hub: created once and kept across loads (home
//                            panel with a tile per mini-game, loading screen,
//                            toasts, settings, system and rate popups, the
//                            navigator and the mini-game registry)
//   "Placeholder"            an empty mini-game level with a settings button,
//                            for trying the navigation before the games exist;
//                            not a tile of the released list
// Object paths used by scripts and tests are the constants below.

#include <string_view>

namespace frame {

class FrameScenes {
 public:
  static constexpr std::string_view kBootScene = "Boot";
  static constexpr std::string_view kHomeScene = "Home";
  static constexpr std::string_view kPlaceholderScene = "Placeholder";
  static constexpr int kPlaceholderBuildIndex = 99;  // 100 is the character template's test course

  static constexpr std::string_view kSettingsButtonPath = "Hub/HubCanvas/HomePanel/SettingsButton";
  static constexpr std::string_view kTilesPath = "Hub/HubCanvas/HomePanel/Tiles";
  static constexpr std::string_view kSettingsPopupPath = "Hub/PopupCanvas/SettingPopup";
  static constexpr std::string_view kHomeButtonPath =
      "Hub/PopupCanvas/SettingPopup/Main/HomeContainer/HomeButton";
  static constexpr std::string_view kPlaceholderSettingsPath = "PlaceholderCanvas/SettingsButton";

  // Registers the three scenes (again: replaces them).
  static void Register();
};

}  // namespace frame
