#pragma once
// The home screen: one tile per entry of the mini-game list, built when the
// panel starts, and the settings button. Tiles show the game's name and
// icon, badges for the most played (the first three) and the new games
// (the fourth and fifth), a made-up count of players online, or, for a
// locked game, only a coming-soon mark; a locked tile's tap only toasts.
// Hidden entries of the list get no tile.
// The icon is the game's icon art when the data folder has it (see
// engine/render/sprite_art.h), else the game's colour with its initials.

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/minigames/minigame_data.h"
#include "frame/popup/base_ui.h"

namespace frame {

class MiniGameButton : public engine::Component {
 public:
  static constexpr std::string_view kComingSoonText = "Coming soon!";

  engine::Ref<engine::Button> buttonMiniGame;
  engine::Ref<engine::GameObject> mostPlayer;
  engine::Ref<engine::GameObject> newGame;
  engine::Ref<engine::GameObject> comingSoon;
  engine::Ref<engine::Text> gameNameText;
  engine::Ref<engine::Text> countOnlineText;
  engine::Ref<engine::Image> gameIconImage;
  engine::Ref<engine::Text> gameInitialsText;

  void Awake() override;
  // Fills the tile from the entry at index of the profile's list.
  void Setup(int index);
  void ShowOnlineCount();
  // A locked tile toasts; any other opens its game (HomeUIController::OpenMiniGame).
  // The icon art, or the game's colour and initials without it.
  void ShowIcon(const MiniGameData& entry);
  void OnClick();

  int index() const { return index_; }
  const std::string& sceneName() const { return sceneName_; }
  bool locked() const { return locked_; }

 private:
  int index_ = -1;
  std::string sceneName_;
  bool locked_ = false;
};

class UIHome : public BasePanel {
 public:
  engine::Ref<engine::Button> buttonSetting;
  // Builds one tile (an object with a MiniGameButton).
  engine::Prefab miniGameButton;
  engine::Ref<engine::GameObject> miniGameParent;

  void Awake() override;
  void Start() override;

  const std::vector<engine::Ref<MiniGameButton>>& tiles() const { return tiles_; }
  // The panel has started and made its tiles.
  bool tilesBuilt() const { return tilesBuilt_; }

 private:
  std::vector<engine::Ref<MiniGameButton>> tiles_;
  bool tilesBuilt_ = false;
};

}  // namespace frame
