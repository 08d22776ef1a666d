/*
 * Connects a trigger box to the shared interact button: the relay's calls set playerInside_,
 * switch the outlines and show or hide the button. A press comes back through interactAction_,
 * which calls the virtual Interact, so a subclass's override runs. Awake has to run before a
 * player enters, since it installs both the relay callbacks and that action.
 */
#include "gameplay/items/interact_obj.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "frame/constants/game_constants.h"
#include "gameplay/interact/indicator_controller.h"
#include "gameplay/items/inventory_manager.h"

namespace gameplay {

namespace {
bool IsPlayer(const engine::Collider& other) {
  return other.gameObject().CompareTag(frame::GameConstants::PlayerTag);
}
}  // namespace

void G4_InteractObj::Awake() {
  if (frame::TriggerRelay* box = _triggerBox.Get()) {
    box->onTriggerEnter = [this](engine::Collider& c) { OnPlayerEnter(c); };
    box->onTriggerExit = [this](engine::Collider& c) { OnPlayerExit(c); };
  }
  interactAction_ = [this] { Interact(); };
}

void G4_InteractObj::Start() {
  if (!indicatorTransform) indicatorTransform = &gameObject();
}

void G4_InteractObj::SetOutlines(bool on) {
  for (engine::Ref<engine::Outline>& ref : _outlines) {
    if (engine::Outline* outline = ref.Get()) outline->SetEnabled(on);
  }
}

void G4_InteractObj::OnPlayerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  playerInside_ = true;
  SetOutlines(true);
  IndicatorController* button = IndicatorController::Instance();
  // Falls back to the own object here too, which covers an enter that comes before Start has
  // filled the reference.
  engine::GameObject* at = indicatorTransform ? indicatorTransform.Get() : &gameObject();
  // The first false is hideOnClick: Interact hides and detaches the button itself.
  if (button) button->ShowAt(at->transform(), actionName, interactAction_, false, false);
}

void G4_InteractObj::OnPlayerExit(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  playerInside_ = false;
  SetOutlines(false);
  if (IndicatorController* button = IndicatorController::Instance()) button->Hide(true);
}

void G4_InteractObj::Interact() {
  // playerInside_ stays true after an interaction, so this check still passes on a repeated call,
  // but the button is offered again only by the next OnPlayerEnter.
  if (!playerInside_) return;
  SetOutlines(false);
  if (IndicatorController* button = IndicatorController::Instance()) button->Hide(true);
}

void G4_Key::Interact() {
  G4_InteractObj::Interact();
  G4_InventoryManager* inventory = G4_InventoryManager::Instance();
  const G4_ItemDatabase* database = inventory ? inventory->itemDatabase.get() : nullptr;
  // Checked before the key is hidden, so without a catalogue entry it stays in the level.
  if (!database || database->items().empty()) {
    engine::Log::Warning(gameObject().name(), "no inventory with a key in its catalogue");
    return;
  }
  inventory->AddItem(database->items().front().itemName);
  gameObject().SetActive(false);
}

}  // namespace gameplay
