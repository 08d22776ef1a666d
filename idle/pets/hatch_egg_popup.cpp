/*
 * Runs egg selection, paid hatching, the reveal and auto hatch as one chain of callbacks.
 * SelectEgg fixes the index and price that HatchOnce later uses; HatchOnce reaches RevealPet
 * directly or through the break animation, and RevealPet ends in AfterSpin, which shows the done
 * button or schedules the next hatch. m_revealedPet carries the pet along this chain and
 * m_autoHatch decides how it ends. SetEggsData has to come before SelectEgg, and an egg must be
 * selected before HatchOnce.
 */
#include "idle/pets/hatch_egg_popup.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/trace/game_trace.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/audio/audio_manager.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/money_view.h"
#include "frame/effects/particle_manager.h"
#include "frame/game_utils/game_utils.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/toast/ui_notify.h"
#include "idle/looks/skin_applier.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* go = object.Get()) go->SetActive(on);
}

void LogWithMiniGame(std::string_view event) {
  frame::AnalyticsLogger::LogEvent(
      event, {{std::string(frame::GameConstants::MinigameIndexParam), frame::MiniGameRegistry::CurrentLogName()}});
}

}  // namespace

void HatchEggPopup::SetButtonShown(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(on);
}

void HatchEggPopup::OnCreate() {
  BasePopup::OnCreate();
  const auto hook = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get()) connections_.Add(b->onClick().Connect(std::move(action)));
  };
  hook(m_hatchButton, [this] { HatchOnce(); });
  hook(m_autoHatchButton, [this] { OnAutoHatchClicked(); });
  hook(m_quickHatchButton, [this] { ToggleQuickHatch(); });
  hook(m_stopAutoHatch, [this] { StopAutoHatch(); });
  hook(m_doneHatch, [this] { Done(); });
  if (engine::Animator* anim = m_eggAnim.Get()) {
    if (auto* events = anim->gameObject().GetComponent<EggAnimEvents>()) {
      eggFinished_ = events->OnEggBreakAnimFinish.Connect([this] { OnEggBreakFinished(); });
    }
  }
  SetButtonShown(m_autoHatchButton, frame::Utils_UIController::on_off_reward_button);
  SetButtonShown(m_stopAutoHatch, false);
  SetActive(m_quickHatchPressed, m_quickHatch);
  SetActive(m_quickHatchUnPressed, !m_quickHatch);
}

void HatchEggPopup::OnDeactivate() { m_closeTween.Kill(); }

void HatchEggPopup::Hide() {
  BasePopup::Hide();
  frame::AdsFacade::Current().ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(),
                                               frame::AdPlacement::inter_close_popup);
}

const PetItem* HatchEggPopup::PetById(int id) const {
  const IdleProgressManager* progress = IdleProgressManager::Instance();
  return progress ? progress->GetPet(id) : nullptr;
}

void HatchEggPopup::SetEggsData(const EggsData* data) {
  m_currentData = data;
  m_currentEggStart = data ? data->m_currentEggStart : 0;
  // Back to no egg; otherwise the same index on a new map would hit SelectEgg's early return and
  // keep the old map's price and look.
  m_currentIndex = -1;
}

void HatchEggPopup::SelectEgg(int egg, const std::string& mesh, const std::string& material) {
  if (egg == m_currentIndex) return;
  // Nothing is written before this check, so a refused index leaves the previous selection, price
  // and look as they were.
  if (!m_currentData || egg < 0 || egg >= static_cast<int>(m_currentData->m_eggs.size())) {
    engine::Log::Error(gameObject().name(), "egg {} is none of the map's eggs: not selected", egg);
    return;
  }
  SkinApplier::SetMesh(m_eggMeshFilter.Get(), mesh);
  SkinApplier::SetMaterials(m_eggMeshRenderer.Get(), {material});
  m_price = m_currentData->m_eggs[static_cast<std::size_t>(egg)].m_price;
  if (engine::Text* price = m_priceText.Get()) {
    frame::MoneyView::FormatMoney(static_cast<double>(m_price), *price, false);
  }
  const auto& chances = frame::GameUtils::PetChances;
  // Stops at the shorter of the rows and the chance table. Row k stands for pet k of the egg, so
  // the rows and the chances must share one order.
  for (std::size_t k = 0; k < m_petChanceItem.size() && k < chances.size(); ++k) {
    PetChanceRow* row = m_petChanceItem[k].Get();
    if (!row) continue;
    const int id = EggPetId(m_currentEggStart, egg, static_cast<int>(k));
    const PetItem* pet = PetById(id);
    row->Setup(pet ? pet->m_displayIcon : std::string(), chances[k]);
    row->SetDiscovered(IdleProgressManager::IsPetDiscovered(id));
  }
  m_currentIndex = egg;
}

void HatchEggPopup::HatchOnce() {
  const IdleProgressManager* progress = IdleProgressManager::Instance();
  const int petCount = progress ? progress->PetCount() : 0;
  InventoryListDisplayPopup* inventory = m_inventory.Get();
  bool refused = false;
  // Payment is the last link of this chain, so a refusal by an earlier check leaves the wallet
  // untouched.
  if (m_currentIndex < 0) {
    engine::Log::Error(gameObject().name(), "no egg selected: nothing hatched");
    refused = true;
  } else if (!EggPetsInList(m_currentEggStart, m_currentIndex, petCount, "HatchEggPopup")) {
    refused = true;  // logged
  } else if (!inventory) {
    engine::Log::Error(gameObject().name(), "no inventory: nothing hatched");
    refused = true;
  } else if (inventory->IsBagFull()) {
    refused = true;
  } else if (!m_moneyController) {
    engine::Log::Error(gameObject().name(), "no coin wallet: nothing hatched");
    refused = true;
  } else if (!m_moneyController->TrySpend(static_cast<double>(m_price))) {
    refused = true;  // the wallet's purchase-failure event reports it
  }
  if (refused) {
    // Stopping also brings back the done button, so a refused auto step leaves the player a way
    // out of the pet view.
    if (m_autoHatch) StopAutoHatch();
    return;
  }
  // Steps of a running auto hatch are not logged as single hatches; its start logs an event of its
  // own.
  if (!m_autoHatch) LogWithMiniGame(kHatchEvent);
  ShowPetView();
  // The roll gives a position within the egg, which EggPetId turns into a pet id: position 2 of
  // egg 1 with start 0 is pet 7.
  const int k = RollPet(m_rollSource);
  lastRolledPet_ = -1;
  m_revealedPet = nullptr;
  if (k >= 0) {
    const int id = EggPetId(m_currentEggStart, m_currentIndex, k);
    lastRolledPet_ = id;
    m_revealedPet = PetById(id);
    if (!IdleProgressManager::IsPetDiscovered(id)) {
      IdleProgressManager::SetPetDiscovered(id, true);
      // The row is updated here because SelectEgg returns early for the selected egg and would not
      // redraw it.
      if (k < static_cast<int>(m_petChanceItem.size())) {
        if (PetChanceRow* row = m_petChanceItem[static_cast<std::size_t>(k)].Get()) row->SetDiscovered(true);
      }
    }
  }
  if (!m_revealedPet) {
    SetButtonShown(m_doneHatch, true);
  } else if (m_quickHatch || m_autoHatch) {
    RevealPet(true);
  } else {
    PlayEggBreak();
  }
}

void HatchEggPopup::ShowPetView() {
  SetActive(m_hatchPopupContainer, false);
  SetActive(m_petAnimContainer, true);
  SetButtonShown(m_doneHatch, false);
  // Done slides this panel down to -1000, so without the reset the next pet would be revealed out
  // of place.
  if (engine::RectTransform* panel = m_petPanel.Get()) panel->SetAnchoredPosition({0.0f, 0.0f});
  SetActive(m_petPreviewZone, true);
}

void HatchEggPopup::ShowEggView() {
  SetActive(m_hatchPopupContainer, true);
  SetActive(m_petAnimContainer, false);
  SetActive(m_petPreviewZone, false);
  if (engine::TweenAnimation* scale = m_scaleAnim.Get()) scale->Pause();
}

void HatchEggPopup::PlayEggBreak() {
  SetActive(m_petObject, false);
  SetActive(m_eggPanel, true);
  // The pet panel stays hidden until the finish signal leads to RevealPet, which turns it on
  // again.
  if (engine::RectTransform* panel = m_petPanel.Get()) panel->gameObject().SetActive(false);
  engine::Animator* anim = m_eggAnim.Get();
  if (!anim) {
    engine::Log::Warning(gameObject().name(), "no egg animator: the pet shows at once");
    // The finish signal comes from the animator's object, so without an animator this step is
    // called directly; otherwise the popup would wait with its done button hidden.
    OnEggBreakFinished();
    return;
  }
  anim->gameObject().SetActive(true);
  anim->Play(kEggBreakState, -1, 0.0f);
}

void HatchEggPopup::OnEggBreakFinished() {
  if (engine::Animator* anim = m_eggAnim.Get()) anim->gameObject().SetActive(false);
  SetActive(m_petObject, true);
  RevealPet(true);
}

// Presents m_revealedPet, which the caller has to set first, and adds it to the inventory. Sound,
// background and texts follow the pet's rarity, and the spin leads on to AfterSpin. keepOpen is
// only stored here; it takes effect in Done.
void HatchEggPopup::RevealPet(bool keepOpen) {
  const PetItem* pet = m_revealedPet;
  if (!pet) {
    engine::Log::Error(gameObject().name(), "no pet to reveal");
    SetButtonShown(m_doneHatch, true);
    return;
  }
  // Rarity index 4 and above counts as top; index 3 still gets the ordinary unlock sound and the
  // plain texts.
  const bool top = pet->m_rarityIndex >= kTopRarity;
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) {
    if (top) {
      audio->PlayDivineSound();
    } else {
      audio->PlayPetUnlockedSound();
    }
  }
  SetActive(m_eggPanel, false);
  if (engine::RectTransform* panel = m_petPanel.Get()) panel->gameObject().SetActive(true);
  m_keepOpen = keepOpen;
  const RarityColor* rarity = nullptr;
  // The popup's own table wins when it covers the index, otherwise the progress manager is asked.
  // If neither gives a rarity, the background turns white and the rarity name is empty.
  if (const SO_Rarity* table = m_rarityData; table && pet->m_rarityIndex >= 0 &&
                                             pet->m_rarityIndex < static_cast<int>(table->m_rarityColors.size())) {
    rarity = &table->m_rarityColors[static_cast<std::size_t>(pet->m_rarityIndex)];
  } else if (const IdleProgressManager* progress = IdleProgressManager::Instance()) {
    rarity = progress->GetRarity(pet->m_rarityIndex);
  }
  if (engine::Image* bg = m_petHatchBackground.Get()) {
    bg->gameObject().SetActive(true);
    // A copy, so the fixed alpha of 0.8 does not reach the shared table, and the rarity text below
    // keeps the table's own alpha.
    engine::Color color = rarity ? rarity->m_color : engine::Color::White();
    color.a = kBackgroundAlpha;
    bg->SetColor(color);
  }
  if (engine::TweenAnimation* anim = m_bgAnim.Get()) anim->Restart();
  if (PetModel* preview = m_petMeshRenderer.Get()) preview->Show(*pet);
  if (InventoryListDisplayPopup* inventory = m_inventory.Get()) {
    // Added before the spin starts, so the pet does not depend on the animation running to its
    // end.
    inventory->AddPet(*pet, 0, true, 1);
    if (inventory->m_currentEmptySlot >= 0) inventory->EquipBest();
  }
  frame::GameTrace::WriteFormat("hatch", "{} egg={}", pet->m_itemName, m_currentIndex);
  const std::string rarityName = rarity ? rarity->m_rarity : std::string();
  // Both animated texts are needed; if either is missing, the name and the rarity both go to the
  // plain labels.
  if (top && m_textAnimatorName.Get() && m_textAnimatorRarity.Get()) {
    m_textAnimatorName->SetText(fmt::format(fmt::runtime(kAnimatedTextFormat), pet->m_itemName));
    m_textAnimatorRarity->SetText(fmt::format(fmt::runtime(kAnimatedTextFormat), rarityName));
  } else {
    if (engine::Text* name = m_nameText.Get()) name->SetText(pet->m_itemName);
    if (engine::Text* text = m_rarityText.Get()) {
      text->SetText(rarityName);
      if (rarity) text->SetColor(rarity->m_color);
    }
  }
  engine::Transform* spin = m_petAnim.Get();
  if (!spin) {
    AfterSpin();
    return;
  }
  // Without the reset a spin would begin from wherever the previous one left the transform.
  spin->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (engine::TweenAnimation* scale = m_scaleAnim.Get()) scale->Restart();
  // The popup may be gone when the tween completes, so the callback holds a Ref and looks the
  // popup up again instead of capturing this.
  const engine::Ref<HatchEggPopup> self(this);
  // Two legs of 0.2 s make one full turn, tilted at the halfway point. In auto hatch the 0.5 s
  // delay follows, so the next hatch comes about 0.9 s after the reveal.
  engine::tween::NewSequence()
      .Append(engine::tween::LocalRotate(*spin, {21.17f, 180.0f, 0.0f}, kSpinSeconds).SetEase(engine::Ease::InSine))
      .Append(engine::tween::LocalRotate(*spin, {0.0f, 360.0f, 0.0f}, kSpinSeconds))
      .OnComplete([self] {
        if (HatchEggPopup* popup = self.Get()) popup->AfterSpin();
      });
}

void HatchEggPopup::AfterSpin() {
  if (!m_autoHatch) {
    SetButtonShown(m_doneHatch, true);
    return;
  }
  const engine::Ref<HatchEggPopup> self(this);
  m_nextHatch = [self] {
    if (HatchEggPopup* popup = self.Get(); popup && popup->m_autoHatch) popup->HatchOnce();
  };
  m_autoHatchDelay = engine::tween::Delay(kAutoHatchDelay).OnComplete([self] {
    if (HatchEggPopup* popup = self.Get(); popup && popup->m_nextHatch) popup->m_nextHatch();
  });
}

void HatchEggPopup::GivePet(int petId, frame::BasePopup* caller) {
  (void)caller;
  const PetItem* pet = PetById(petId);
  if (!pet) {
    engine::Log::Error(gameObject().name(), "pet {} is none of the pet list: nothing given", petId);
    return;
  }
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) particles->PlayConfetti();
  m_revealedPet = pet;
  gameObject().SetActive(true);
  Show();
  IdleProgressManager::SetPetDiscovered(petId, true);
  ShowPetView();
  // A given pet takes the same reveal as a hatched one, so it enters the inventory there. Passing
  // false makes Done deactivate the popup instead of leaving the egg view open.
  RevealPet(false);
}

void HatchEggPopup::OnAutoHatchClicked() {
  InventoryListDisplayPopup* inventory = m_inventory.Get();
  if (!inventory || inventory->IsBagFull()) return;
  // Tests the price of one hatch before the advertisement, so that none is shown for a run that
  // could not pay its first step. Nothing is spent here; HatchOnce charges each step.
  if (!m_moneyController || !m_moneyController->CanAfford(static_cast<double>(m_price))) {
    if (frame::UINotify* toast = frame::UINotify::Instance()) toast->ShowNotEnoughMoney();
    return;
  }
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  const engine::Ref<HatchEggPopup> self(this);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self] {
        HatchEggPopup* popup = self.Get();
        if (!popup) return;
        LogWithMiniGame(kAutoHatchEvent);
        // Set before the first hatch, because HatchOnce reads it to skip the single-hatch event
        // and the break animation, and AfterSpin reads it to schedule the next step.
        popup->m_autoHatch = true;
        popup->SetButtonShown(popup->m_stopAutoHatch, true);
        popup->HatchOnce();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_auto_hatch_egg);
}

void HatchEggPopup::StopAutoHatch() {
  m_autoHatch = false;
  // Cancels a wait between two hatches. A spin already under way still finishes, and AfterSpin
  // then finds the flag cleared and schedules nothing.
  m_autoHatchDelay.Kill();
  m_nextHatch = nullptr;
  SetButtonShown(m_stopAutoHatch, false);
  SetButtonShown(m_doneHatch, true);
}

void HatchEggPopup::ToggleQuickHatch() {
  m_quickHatch = !m_quickHatch;
  SetActive(m_quickHatchPressed, m_quickHatch);
  SetActive(m_quickHatchUnPressed, !m_quickHatch);
}

void HatchEggPopup::Done() {
  if (m_closing) return;
  m_closing = true;
  SetButtonShown(m_doneHatch, false);
  const engine::Ref<HatchEggPopup> self(this);
  const auto finish = [self] {
    HatchEggPopup* popup = self.Get();
    if (!popup) return;
    popup->ShowEggView();
    popup->m_closing = false;
    if (engine::Image* bg = popup->m_petHatchBackground.Get()) bg->gameObject().SetActive(false);
    if (engine::TweenAnimation* anim = popup->m_bgAnim.Get()) anim->Pause();
    // True after a hatch, which returns to the egg view for another one; false after GivePet.
    if (!popup->m_keepOpen) popup->gameObject().SetActive(false);
  };
  engine::RectTransform* panel = m_petPanel.Get();
  if (!panel) {
    finish();
    return;
  }
  // The panel moves to 50 in 0.2 s and then to -1000 in 0.3 s, so the egg view returns half a
  // second after the press.
  m_closeTween = engine::tween::NewSequence()
                     .Append(engine::tween::AnchorPosY(*panel, 50.0f, 0.2f))
                     .Append(engine::tween::AnchorPosY(*panel, -1000.0f, 0.3f))
                     .OnComplete(finish);
}

}  // namespace idle
