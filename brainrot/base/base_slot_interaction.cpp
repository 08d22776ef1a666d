/*
 * Turns the player's contact with a slot into money, saves and effects. Awake hooks the component
 * into its EventInteract, which from then on calls Interact, ConfigureButtons and CanOfferButtons,
 * while the trigger leads to Collect. ConfigureButtons hands Sell and Upgrade to the indicator
 * controller as sub-buttons. Actions that change what stands on the slot save it through the
 * installed host and then bring the buttons or the upgrade label up to date. The pitch and the
 * last labelled brainrot are static, so all slots share them.
 */
#include "brainrot/base/base_slot_interaction.h"

#include <fmt/format.h>

#include "brainrot/base/base_slot_host.h"
#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/entity/brainrot_user.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "frame/audio/audio_manager.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_player.h"
#include "frame/game_utils/game_utils.h"
#include "frame/settings/vibration.h"
#include "frame/trace/game_trace.h"
#include "gameplay/interact/indicator_controller.h"

namespace brainrot {
namespace {

constexpr std::string_view kLog = "BaseSlotInteraction";

// The amount passes through a double, which is exact for whole numbers up to 2^53.
std::string MoneyText(std::int64_t value) {
  return "$" + frame::GameUtils::FormatNumber(static_cast<double>(value), true);
}

}  // namespace

void BaseSlotInteraction::Awake() {
  // Kept as members because ConfigureButtons passes the same two actions to the controller each
  // time a filled slot is shown. They are set even when there is no interact to hook.
  m_sellAction = [this] { Sell(); };
  m_upgradeAction = [this] { Upgrade(); };
  gameplay::EventInteract* interact = m_interact.Get();
  if (!interact) return;
  interact->SetInteractAction([this] { Interact(); });
  interact->OnEnterAction = [this] { ConfigureButtons(); };
  interact->CheckCanEnter = [this] { return CanOfferButtons(); };
}

bool BaseSlotInteraction::CanOfferButtons() const {
  const Brainrot_BaseSlot* slot = m_slot.Get();
  if (!slot) return false;
  if (!slot->isEmpty) return true;
  // User 0 is the player. An empty slot is worth offering only when there is something in hand to
  // place on it.
  IBrainrotUser* player = BrainrotUserDirectory::Find(0);
  return player && player->GetEquipped();
}

void BaseSlotInteraction::Interact() {
  Brainrot_BaseSlot* slot = m_slot.Get();
  if (!slot) return;
  slot->Interact(0);
  // Saving follows the slot's own Interact, so the host is given the state after placing or taking
  // back.
  Save();
  RefreshButtons();
}

void BaseSlotInteraction::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(frame::GameConstants::PlayerTag)) return;
  Collect();
}

void BaseSlotInteraction::Collect() {
  Brainrot_BaseSlot* slot = m_slot.Get();
  // Also stops a second payment: m_earned is zeroed below, so entering the plate again pays
  // nothing until more is earned.
  if (!slot || slot->isEmpty || slot->m_earned <= 0) return;
  frame::MoneyController* cash = m_cash.Get();
  if (!cash) {
    // Checked before anything plays or changes, so the money stays on the slot for a later visit.
    engine::Log::Warning(kLog, "{}: no wallet; the slot keeps its {} earned",
                         gameObject().name(), slot->m_earned);
    return;
  }
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayPlateSound(m_pitch);
  m_pitch += kPitchStep;
  // The pitch just played was the one before the step, so a collect at about 2.9 still sounds high
  // and the next one starts again at 1.
  if (m_pitch >= kPitchLimit) m_pitch = 1.0f;
  // Copied because m_earned is cleared before the trace line reports the amount.
  const std::int64_t amount = slot->m_earned;
  cash->Add(static_cast<double>(amount), true);
  slot->m_earned = 0;
  if (engine::WorldText* text = slot->earnMoneyText.Get()) {
    text->SetText(std::string(Brainrot_BaseSlot::kZeroText));
  }
  frame::Vibration::Vibrate(kVibrationMs);
  IBaseSlotHost* host = BaseSlotHost::Current();
  if (engine::ParticleSystem* particle = host ? host->PlateParticle() : nullptr) {
    engine::GameObject* plate = slot->Plate.Get();
    // A slot without a plate object shows the particle at its own position.
    frame::ParticlePlayer::PlayAt(plate ? plate->transform().position() : slot->transform().position(),
                                  *particle);
  }
  if (Brainrot* b = slot->brainrot()) Hop(*b);
  frame::GameTrace::WriteFormat("slot_collect", "slot={} amount={}", slot->slotID, amount);
}

void BaseSlotInteraction::Hop(Brainrot& b) const {
  const Brainrot_BaseSlot* slot = m_slot.Get();
  BrainrotGear* gear = b.m_interactComponent.Get();
  if (!slot || !gear) return;
  engine::Transform& t = gear->transform();
  // A hop still running ends first, so hops never drift from the rest place.
  engine::tween::Kill(&t, true);
  // Two yoyo loops go out to 0.6 along the slot's up direction and come back, so the gear ends
  // where it started.
  engine::tween::LocalMove(t, slot->upDir * kHopHeight, kHopSeconds).SetLoops(2, engine::LoopType::Yoyo);
}

void BaseSlotInteraction::ConfigureButtons() {
  gameplay::EventInteract* interact = m_interact.Get();
  Brainrot_BaseSlot* slot = m_slot.Get();
  if (!interact || !slot) return;
  interact->UpdateText = false;
  gameplay::IndicatorController* controller = gameplay::IndicatorController::Instance();
  if (slot->isEmpty) {
    // The offset makes room for the three-button set only; a single place button needs none, so it
    // is reset here after a filled slot.
    interact->m_xOffset = 0.0f;
    if (controller) controller->ApplyNameSet(1, 1, TsunamiPresets);
    return;
  }
  interact->m_xOffset = kFilledOffset;
  if (!controller) return;
  // Applying the set writes its plain names again, so the upgrade label is
  // rewritten then too, not only for another brainrot.
  const bool named = controller->currentNameSet() != 0;
  controller->ApplyNameSet(0, 3, TsunamiPresets);
  controller->SetupSubButton(nullptr, m_sellAction, false, false, 0);
  controller->SetupSubButton(nullptr, m_upgradeAction, false, false, 1);
  Brainrot* b = slot->brainrot();
  // Skipped only when set 0 was already showing and the same brainrot was labelled last. Walking
  // from one filled slot to another therefore rewrites the label, because the remembered brainrot
  // is shared by all slots.
  if (b && (named || m_currentBrainrot.Get() != b)) {
    m_currentBrainrot = engine::Ref<Brainrot>(b);
    WriteUpgradeLabel(*b);
  }
}

void BaseSlotInteraction::WriteUpgradeLabel(const Brainrot& b) const {
  gameplay::IndicatorController* controller = gameplay::IndicatorController::Instance();
  if (!controller) return;
  // The sub-button is index 1, and the level shown is the one being bought: a brainrot at level 4
  // reads "Upgrade Lv 5" followed by the price in brackets.
  controller->SetSubButtonName(
      1, fmt::format(fmt::runtime(kUpgradeFormat), b.Level + 1, MoneyText(b.UpgradePrice)));
}

void BaseSlotInteraction::Upgrade() {
  Brainrot_BaseSlot* slot = m_slot.Get();
  frame::MoneyController* cash = m_cash.Get();
  Brainrot* b = slot && !slot->isEmpty ? slot->brainrot() : nullptr;
  if (!b) return;
  if (!cash) {
    engine::Log::Warning(kLog, "{}: no wallet to pay the upgrade", gameObject().name());
    return;
  }
  // Taken before Upgrade runs, so the trace reports the price that was paid rather than the price
  // of the next level.
  const std::int64_t price = b->UpgradePrice;
  // Too little money ends the call here, with the level, the save and the label untouched.
  if (!cash->TrySpend(static_cast<double>(price))) return;
  b->Upgrade();
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayUpgradeSound();
  Save();
  Hop(*b);
  if (BrainrotMeshView* view = b->m_meshComponent.Get()) {
    engine::MeshRenderer* renderer = view->m_renderer.Get();
    engine::Transform& mesh = renderer ? renderer->transform() : view->transform();
    // FastBeyond360 keeps the full turn; a shortest-path rotation to 360 degrees would not move at
    // all. From zero gives each spin the same start, even if the last one was cut short.
    engine::tween::LocalRotate(mesh, slot->upDir * 360.0f, kSpinSeconds, engine::RotateMode::FastBeyond360)
        .From(engine::Vec3(0.0f));
  }
  IBaseSlotHost* host = BaseSlotHost::Current();
  if (engine::ParticleSystem* particle = host ? host->UpgradeParticle() : nullptr) {
    frame::ParticlePlayer::PlayAt(slot->transform().position(), *particle);
  }
  slot->RefreshProfit();
  // Written directly because ConfigureButtons would skip it: the brainrot is the same one and set
  // 0 is already showing.
  WriteUpgradeLabel(*b);
  frame::GameTrace::WriteFormat("slot_upgrade", "slot={} level={} price={}", slot->slotID,
                                b->Level, price);
}

void BaseSlotInteraction::Sell() {
  Brainrot_BaseSlot* slot = m_slot.Get();
  Brainrot* b = slot && !slot->isEmpty ? slot->brainrot() : nullptr;
  if (!b) return;
  frame::MoneyController* cash = m_cash.Get();
  if (!cash) {
    engine::Log::Warning(kLog, "{}: no wallet to pay the sale", gameObject().name());
    return;
  }
  // Read while the brainrot is still on the slot; after the pool return and Clear it is no longer
  // used.
  const std::int64_t price = b->Price;
  Brainrot_Pool* pool = Brainrot_Pool::Instance();
  if (BrainrotMeshView* view = b->m_meshComponent.Get(); pool && view) pool->Return(*view);
  cash->Add(static_cast<double>(price), true);
  slot->Clear();
  // Comes after Clear so that the buttons are chosen for an empty slot.
  RefreshButtons();
  ShowSellLabel(price);
  Save();
  frame::GameTrace::WriteFormat("slot_sell", "slot={} price={}", slot->slotID, price);
}

void BaseSlotInteraction::RefreshButtons() {
  gameplay::EventInteract* interact = m_interact.Get();
  // When the player is not inside, another slot may own the shown buttons, so they are left alone.
  if (!interact || !interact->m_isInside) return;
  if (interact->CanEnter()) {
    interact->OnEnter();
  } else {
    interact->OnExit();
  }
}

void BaseSlotInteraction::ShowSellLabel(std::int64_t price) {
  engine::WorldText* text = m_sellText.Get();
  const Brainrot_BaseSlot* slot = m_slot.Get();
  if (!text || !slot) return;
  text->gameObject().SetActive(true);
  text->SetEnabled(true);
  text->SetText(fmt::format(fmt::runtime(kSellFormat), MoneyText(price)));
  // A second sale within the second would otherwise leave two pairs of tweens writing to the same
  // label.
  sellFade_.Kill();
  sellRise_.Kill();
  // Position and direction are copied into the tween, so the label rises from where the slot stood
  // at the sale. The Ref is checked at every step because the label may be destroyed meanwhile.
  const engine::Vec3 base = slot->transform().position();
  const engine::Vec3 up = slot->upDir;
  engine::Ref<engine::WorldText> ref(text);
  sellFade_ = engine::tween::Value<float>(1.0f, 0.0f, kSellLabelSeconds, [ref](const float& a) {
                if (engine::WorldText* t = ref.Get()) {
                  engine::Color c = t->color();
                  c.a = a;
                  t->SetColor(c);
                }
              }).SetEase(engine::Ease::Linear);
  // Height runs from 1 to 1.5 above the slot while alpha falls from 1 to 0; halfway the label is
  // at 1.25 with alpha 0.5. Both last equally long, so it has faded out by the time it is
  // deactivated.
  sellRise_ = engine::tween::Value<float>(1.0f, 1.5f, kSellLabelSeconds, [ref, base, up](const float& y) {
                if (engine::WorldText* t = ref.Get()) t->transform().SetPosition(base + up * y);
              })
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([ref] {
                    if (engine::WorldText* t = ref.Get()) t->gameObject().SetActive(false);
                  });
}

void BaseSlotInteraction::Save() const {
  const Brainrot_BaseSlot* slot = m_slot.Get();
  IBaseSlotHost* host = BaseSlotHost::Current();
  if (slot && host) host->SaveSlot(*slot);
}

}  // namespace brainrot
