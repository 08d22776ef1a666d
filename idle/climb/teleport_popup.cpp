/*
 * Loads the saved map and lists every map as an entry whose click either teleports or buys. Init
 * runs first: it finds the controller, loads the map, then builds the entries once. Entries point
 * into the map list itself, so an unlock written through one is seen by the list. The unlocked
 * state lives in three places, the location, the entry and the saved progress, and a purchase
 * updates all three.
 */
#include "idle/climb/teleport_popup.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/trace/game_trace.h"
#include "frame/game_utils/game_utils.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

void TeleportLocationButton::Setup(TeleportLocation& location) {
  // Keeps a pointer into the caller's list, so the list must not be resized or moved while entries
  // exist.
  m_locationData = &location;
  if (engine::Text* cups = m_cupText.Get()) {
    cups->SetText(fmt::format("{} cups", frame::GameUtils::FormatNumber(
                                             static_cast<double>(location.m_cupsRequired), true)));
  }
  if (engine::Button* button = m_teleportButton.Get()) {
    click_ = button->onClick().Connect([this] { OnClick.Raise(*this); });
  }
  if (engine::Image* image = m_image.Get()) image->SetSprite(location.m_teleportSprite);
  if (engine::Text* name = m_locationName.Get()) name->SetText(location.m_name);
  Refresh();
}

// Shows the entry's own flag, not the location's, so whoever changes m_isUnlocked has to call this
// afterwards.
void TeleportLocationButton::Refresh() {
  const bool locked = !m_isUnlocked;
  if (engine::Text* cups = m_cupText.Get()) cups->gameObject().SetActive(locked);
  if (engine::GameObject* buy = m_buy.Get()) buy->SetActive(locked);
  if (engine::GameObject* teleport = m_teleport.Get()) teleport->SetActive(!locked);
}

void TeleportPopup::Init() {
  BasePopup::Init();
  InitMaps();
}

void TeleportPopup::InitMaps() {
  if (!m_mapController) {
    m_mapController =
        engine::Ref<ClimbMapController>(gameObject().runtime().FindObjectOfType<ClimbMapController>(true));
  }
  if (!m_mapData || m_mapData->m_locations.empty()) return;
  ClimbMapController* controller = m_mapController.Get();
  if (!controller) {
    engine::Log::Error("TeleportPopup", "no ClimbMapController in the scene: no map is loaded");
    return;
  }
  int saved = IdleProgressManager::GetCurrentMap();
  const int count = static_cast<int>(m_mapData->m_locations.size());
  // With 3 maps the valid values are 0 to 2. Only the local value falls back; the stored one is
  // not rewritten here.
  if (saved < 0 || saved >= count) {
    engine::Log::Error("TeleportPopup", "saved current map {} is not among the {} maps; map 0 loads",
                       saved, count);
    saved = 0;
  }
  // Comes before the buttons, so the map loads even when the popup lacks the parts to list its
  // entries.
  controller->Init(m_mapData->m_locations[static_cast<std::size_t>(saved)]);
  BuildButtons();
}

void TeleportPopup::BuildButtons() {
  if (built_) return;
  // Set before the checks below, so a repeated Init neither doubles the entries nor logs the error
  // again.
  built_ = true;
  engine::GameObject* content = m_contentTransform.Get();
  if (!content || !m_teleportButtonTemplate) {
    engine::Log::Error("TeleportPopup", "no content or entry template: the popup lists no maps");
    return;
  }
  engine::Runtime& runtime = gameObject().runtime();
  for (std::size_t i = 0; i < m_mapData->m_locations.size(); ++i) {
    TeleportLocation& location = m_mapData->m_locations[i];
    engine::GameObject& object =
        runtime.CreateGameObject(fmt::format("Location{}", i), &content->transform());
    // The new object is bare until the template fills it, so the component can be looked up only
    // after this call.
    m_teleportButtonTemplate(object);
    auto* entry = object.GetComponent<TeleportLocationButton>();
    if (!entry) {
      engine::Log::Error("TeleportPopup", "the entry template made no TeleportLocationButton");
      continue;
    }
    entry->Setup(location);
    const int index = static_cast<int>(i);
    // A map is open if its data says so or if progress has it as bought. Setup has already drawn
    // the entry as locked, hence the second Refresh.
    if (location.m_isUnlocked || IdleProgressManager::IsMapUnlocked(index)) {
      location.m_isUnlocked = true;
      entry->m_isUnlocked = true;
      entry->Refresh();
    }
    connections_.Connect(entry->OnClick, [this](TeleportLocationButton& e) { OnLocationClicked(e); });
    buttons_.emplace_back(entry);
  }
}

int TeleportPopup::IndexOf(const TeleportLocation& location) const {
  if (!m_mapData) return -1;
  for (std::size_t i = 0; i < m_mapData->m_locations.size(); ++i) {
    // Compares addresses, not contents: two maps with equal data stay distinct, and a copy of a
    // location gives -1.
    if (&m_mapData->m_locations[i] == &location) return static_cast<int>(i);
  }
  return -1;
}

void TeleportPopup::OnLocationClicked(TeleportLocationButton& entry) {
  TeleportLocation* location = entry.m_locationData;
  if (!location) return;
  const int index = IndexOf(*location);
  if (entry.m_isUnlocked) {
    // The index is what gets saved, so reordering the list changes which map a stored value means.
    IdleProgressManager::SetCurrentMap(index);
    if (ClimbMapController* controller = m_mapController.Get()) controller->SwitchTo(*location);
    if (engine::Image* tower = m_towerImage.Get()) tower->SetSprite(location->m_towerSprite);
    Hide();
    return;
  }
  frame::MoneyController* cups = m_cupMoney.Get();
  // Payment comes first, and the unlock is recorded only if it succeeds. At a price of 500 with
  // 300 cups nothing is marked or saved. The price passes as a double, which is exact up to 2^53.
  if (cups && cups->TrySpend(static_cast<double>(location->m_cupsRequired))) {
    location->m_isUnlocked = true;
    entry.m_isUnlocked = true;
    IdleProgressManager::UnlockMap(index);
    frame::GameTrace::WriteFormat("climb_map", "bought {} cups={}", index, location->m_cupsRequired);
  }
  // Runs after a failed purchase too, where it just redraws the locked look.
  entry.Refresh();
}

}  // namespace idle
