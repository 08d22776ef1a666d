#pragma once
// The visible UI as text, one line per widget, so that a person can read a
// screen without a window:
//
//   Hub/HubCanvas/HomePanel/Tiles/Tile0/Name text "Climb"
//   Hub/HubCanvas/HomePanel/SettingsButton button
//
// A widget is an object with a graphic or a selectable that is active, on
// an enabled canvas, enabled itself and not faded out (its alpha, with the
// canvas groups above, is above 0). Lines come in hierarchy order: the
// active scene's objects, then those kept across loads. States: "text
// \"...\"" (markup removed), "button", "toggle on|off", "slider <value>",
// "fill <amount>" for a filled image below 1, and "disabled" for a widget
// that does not take input.

#include <string>

namespace engine {

class UiDump {
 public:
  static std::string VisibleTree();
};

}  // namespace engine
