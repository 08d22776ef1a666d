/*
 * Fills the home screen and handles its taps. UIHome::Start walks the profile's mini-game list,
 * instantiates a tile for each entry that is not hidden and calls Setup, which looks the entry up
 * again by index and copies what a later tap needs. A tap goes to the HomeUIController, which
 * shows a toast for a locked tile or opens the game. The list belongs to GameSettings and is read
 * through ProfileList, which may return null.
 */
#include "frame/hub/ui_home.h"

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_art.h"
#include "frame/audio/audio_manager.h"
#include "frame/hub/home_ui_controller.h"
#include "frame/hub/tile_look.h"
#include "frame/settings/game_settings.h"

namespace frame {

namespace {
// The online counts are decoration: they draw from a source of their own,
// seeded from the wall clock, so that how many tiles are unlocked does not
// move the game's random draws (a seeded run of a game stays the same when
// another game's tile opens).
int DrawOnlineCount(int min, int maxExclusive) {
  // Being static, the source is seeded at the first draw only; later draws from all tiles continue
  // the same sequence.
  static engine::DefaultRandomSource source(static_cast<std::uint64_t>(
      engine::WallClock::Current().Now().time_since_epoch().count()));
  // The range must not be empty, since a span of 0 would divide by zero. With 3000 and 5000 the
  // span is 2000 and the results run from 3000 to 4999.
  const auto span = static_cast<std::uint32_t>(maxExclusive - min);
  return min + static_cast<int>(source.NextU32() % span);
}

const SO_MiniGameData* ProfileList() {
  GameSettings* profile = GameSettings::Instance();
  return profile ? profile->m_minigames : nullptr;
}
}  // namespace

void MiniGameButton::Awake() {
  // The handler reads the tile's fields when tapped, so it can be subscribed before Setup has
  // filled them.
  if (buttonMiniGame) buttonMiniGame->onClick().Subscribe([this] { OnClick(); });
}

void MiniGameButton::Setup(int index) {
  index_ = index;
  const SO_MiniGameData* list = ProfileList();
  if (!list || index < 0 || index >= static_cast<int>(list->miniGameList.size())) {
    engine::Log::Error(gameObject().name(), "no mini-game {} in the list; tile left empty", index);
    // Locked, so that a tap on the empty tile toasts and does not ask the hub for a scene that was
    // never set.
    locked_ = true;
    return;
  }
  const MiniGameData& entry = list->miniGameList[static_cast<std::size_t>(index)];
  if (gameNameText) gameNameText->SetText(entry.name);
  ShowIcon(entry);
  sceneName_ = entry.sceneName;
  locked_ = entry.isLocked;
  // The name and icon are already in place by now; a locked tile leaves before the badges and the
  // online count.
  if (locked_) {
    // The badge frame is two levels above the most-played badge.
    if (engine::GameObject* badge = mostPlayer.Get()) {
      engine::Transform* up = badge->transform().parent();
      if (up) up = up->parent();
      if (up) up->gameObject().SetActive(false);
    }
    if (comingSoon) comingSoon->SetActive(true);
    return;
  }
  // The index is the position in the list, not among the visible tiles: 0 to 2 are the most
  // played, 3 and 4 the new games.
  if (mostPlayer) mostPlayer->SetActive(index < 3);
  if (newGame && (index == 3 || index == 4)) newGame->SetActive(true);
  ShowOnlineCount();
}

void MiniGameButton::ShowIcon(const MiniGameData& entry) {
  // Without art the image is a plain area in the tile's colour under the initials; with art it is
  // tinted white, which leaves the art's own colours unchanged.
  const bool art = !engine::FindSpriteArt(entry.gameIcon).empty();
  const engine::Color colour = TileColor(entry.name);
  if (engine::Image* icon = gameIconImage.Get()) {
    icon->SetSprite(art ? entry.gameIcon : std::string());
    icon->SetColor(art ? engine::Color::White() : colour);
  }
  if (engine::Text* initials = gameInitialsText.Get()) {
    initials->SetText(art ? std::string() : TileInitials(entry.name));
    // Dark letters on light colours, white on dark ones.
    const float luminance = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
    // The palette's yellow (0.96, 0.77, 0.19) comes to about 0.76 and gets dark letters; its
    // violet (0.55, 0.35, 0.85) comes to about 0.47 and gets white ones.
    initials->SetColor(luminance > 0.6f ? engine::Color{0.1f, 0.1f, 0.1f, 1.0f}
                                        : engine::Color::White());
    initials->gameObject().SetActive(!art);
  }
}

void MiniGameButton::ShowOnlineCount() {
  // The first five games draw 3000 to 4999, the others 500 to 2499. In the local hours 11, 12 and
  // 21 the number doubles, so 9998 is the highest shown.
  int count = index_ < 5 ? DrawOnlineCount(3000, 5000) : DrawOnlineCount(500, 2500);
  const int hour = engine::WallClock::Current().Local().hour;
  if (hour == 11 || hour == 12 || hour == 21) count *= 2;
  if (countOnlineText) countOnlineText->SetNumber(count);
}

void MiniGameButton::OnClick() {
  HomeUIController* hub = HomeUIController::Instance();
  if (!hub) return;
  if (locked_) {
    hub->ShowToast(kComingSoonText);
    return;
  }
  hub->OpenMiniGame(index_, sceneName_);
}

void UIHome::Awake() {
  if (buttonSetting) {
    buttonSetting->onClick().Subscribe([] {
      if (HomeUIController* hub = HomeUIController::Instance()) hub->OpenSettings(0);
    });
  }
}

void UIHome::Start() {
  const SO_MiniGameData* list = ProfileList();
  engine::GameObject* parent = miniGameParent.Get();
  if (list && parent && miniGameButton) {
    for (const MiniGameData& entry : list->miniGameList) {
      if (entry.hidden) continue;
      engine::GameObject& go = gameObject().runtime().Instantiate(
          miniGameButton, &parent->transform(), "Tile" + std::to_string(entry.id));
      MiniGameButton* tile = go.GetComponentInChildren<MiniGameButton>(true);
      if (!tile) continue;
      // The id serves as the list index, which holds because loading the list rejects an entry
      // whose id differs from its position.
      tile->Setup(entry.id);
      tiles_.emplace_back(tile);
    }
  } else {
    engine::Log::Error(gameObject().name(), "home panel without a mini-game list, parent or tile");
  }
  // Set after a failed build too: it tells that Start has run, not that there are tiles.
  tilesBuilt_ = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicTrack(0);
}

}  // namespace frame
