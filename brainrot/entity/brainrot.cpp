/*
 * Keeps a brainrot's money values, labels and effects in step as its kind, level and mutation
 * change. ApplyData, SetLevel, Upgrade and SetMutation end up in RefreshProfit, which computes the
 * income from the base price and three multipliers (event, mutation, level) and rewrites the
 * label. SetBaseData has to come first, since the income and price formulas read the base price
 * through Data and use 0 while it is null. Effects are borrowed from Brainrot_Pool: the old one is
 * given back before a new one is attached.
 */
#include "brainrot/entity/brainrot.h"

#include <fmt/format.h>

#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/model/brainrot_money.h"
#include "engine/core/transform.h"
#include "frame/game_utils/game_utils.h"

namespace brainrot {

void Brainrot::Setup(const std::string& name, std::int64_t profit, std::int64_t price,
                     const CollectibleRarity_SO* rarity, const std::string& icon) {
  if (engine::WorldText* text = m_nameText.Get()) text->SetText(name);
  Profit = profit;
  Price = price;
  Rarity = rarity;
  Icon = icon;
  ShowRarity(rarity);
  RefreshProfit();
}

void Brainrot::ShowRarity(const CollectibleRarity_SO* rarity) {
  engine::WorldText* text = m_rarityText.Get();
  if (!text || !rarity) return;
  text->SetText(rarity->Rarity);
  text->SetColor(rarity->m_rarityColor);
}

// Puts Price back to the base price, so a mutation's price has to be applied after this call.
void Brainrot::ApplyData(const Brainrot_BaseData& record) {
  if (engine::WorldText* text = m_nameText.Get()) text->SetText(record.Name);
  Profit = record.BasePrice;
  Price = record.BasePrice;
  Rarity = record.Rarity;
  Icon = record.Icon;
  if (engine::GameObject* panel = m_statInfos.Get()) {
    panel->transform().SetLocalPosition(record.offsetStatus +
                                        kStatForwardOffset * engine::Vec3(0.0f, 0.0f, 1.0f));
  }
  ShowRarity(record.Rarity);
  RefreshProfit();
}

void Brainrot::SetBaseData(const Brainrot_BaseData& record) {
  // Kept as a pointer, not a copy, so the record has to outlive its use here.
  Data = &record;
  BrainrotId = record.Id;
  // The previous kind's effect goes back even when the new kind has none, or the old particles
  // would stay on.
  ReturnEffect(m_brainrotEffect);
  if (record.HasParticle) {
    if (Brainrot_Pool* pool = Brainrot_Pool::Instance()) {
      AttachEffect(pool->SpawnBrainrotParticle(record.m_particle), m_brainrotEffect);
    }
  }
  SetTimerObjectActive(true);
}

void Brainrot::SetLevel(int level) {
  Level = level;
  UpgradePrice = BrainrotMoney::UpgradePriceAt(level, Data ? Data->BasePrice : 0);
  m_currentProfitMulti = BrainrotMoney::LevelFactor(level);
  RefreshProfit();
}

// Steps on from the current values instead of recomputing from the level, so SetLevel has to have
// set them: from a factor of 1.0, two upgrades give 1.25 and then 1.5625.
void Brainrot::Upgrade() {
  ++Level;
  UpgradePrice = BrainrotMoney::NextUpgradePrice(UpgradePrice);
  m_currentProfitMulti *= 1.25f;
  RefreshProfit();
}

void Brainrot::SetMutation(const Mutation_DataSO& mutation) {
  // Compares record addresses, so a repeated call does not exchange the effect again.
  if (Mutation == &mutation) return;
  Mutation = &mutation;
  Price = BrainrotMoney::SellPrice(mutation.Multiplier, Data ? Data->BasePrice : 0);
  RefreshProfit();
  if (engine::WorldText* text = m_mutationText.Get()) {
    const bool shown = mutation.MutationEnum != Brainrot_Mutation::Default;
    if (shown) {
      text->SetText(mutation.MutiationName);
      text->SetColor(mutation.Color);
    }
    text->gameObject().SetActive(shown);
  }
  ReturnEffect(m_mutationEffect);
  if (mutation.HasParticle) {
    if (Brainrot_Pool* pool = Brainrot_Pool::Instance()) {
      AttachEffect(pool->SpawnMutationEffect(mutation.MutationEnum), m_mutationEffect);
    }
  }
}

void Brainrot::ClearMutation() {
  ReturnEffect(m_mutationEffect);
  Mutation = nullptr;
  if (engine::WorldText* text = m_mutationText.Get()) text->gameObject().SetActive(false);
}

void Brainrot::RefreshProfit() {
  const float mutationMultiplier = Mutation ? Mutation->Multiplier : 1.0f;
  Profit = BrainrotMoney::Income(m_eventMultiplier, mutationMultiplier, m_currentProfitMulti,
                                 Data ? Data->BasePrice : 0);
  if (engine::WorldText* text = m_profitText.Get()) {
    std::string label;
    frame::GameUtils::SetAbbreviatedText(Profit, label, frame::TypeTextDisplayBrainRot::Profit,
                                         false);
    text->SetText(std::move(label));
  }
}

void Brainrot::SetPaused(bool paused) {
  RequestPause.Raise(*this, paused);
  SetTimerVisible(!paused);
}

void Brainrot::SetTimerVisible(bool flag) {
  if (engine::WorldText* text = m_timeRemaining.Get()) text->SetEnabled(flag);
}

void Brainrot::SetTimerObjectActive(bool flag) {
  if (engine::WorldText* text = m_timeRemaining.Get()) text->gameObject().SetActive(flag);
}

void Brainrot::SetStatsVisible(bool flag) {
  if (engine::GameObject* panel = m_statInfos.Get()) panel->SetActive(flag);
}

void Brainrot::TickRemainingTime() {
  --RemainingTime;
  // The count goes on while out of sight and the label catches up on the first tick after it is
  // visible again: 10 becomes 9 and shows "9s".
  if (!LODActive) return;
  if (engine::WorldText* text = m_timeRemaining.Get()) {
    text->SetText(fmt::format("{}s", RemainingTime));
  }
}

void Brainrot::SetVisible(bool isVisible) {
  LODActive = isVisible;
  if (engine::GameObject* effect = m_mutationEffect.Get()) effect->SetActive(isVisible);
  if (engine::GameObject* effect = m_brainrotEffect.Get()) effect->SetActive(isVisible);
}

void Brainrot::BindVisibility(engine::Renderer& renderer) {
  visible_ = renderer.onBecameVisible.Connect([this] { SetVisible(true); });
  invisible_ = renderer.onBecameInvisible.Connect([this] { SetVisible(false); });
}

// Empties the reference before the despawn, so a second call finds nothing and cannot return the
// same object twice.
void Brainrot::ReturnEffect(engine::Ref<engine::GameObject>& effect) {
  engine::GameObject* object = effect.Get();
  effect.Reset();
  if (!object) return;
  if (Brainrot_Pool* pool = Brainrot_Pool::Instance()) pool->Despawn(*object);
}

void Brainrot::AttachEffect(engine::GameObject* effect, engine::Ref<engine::GameObject>& slot) {
  if (!effect) return;
  effect->SetActive(true);
  effect->transform().SetParent(&transform(), false);
  // A reused effect may carry a transform from its last holder, so position and rotation are reset
  // to the brainrot's own origin.
  effect->transform().SetLocalPosition(engine::Vec3(0.0f));
  effect->transform().SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  slot = engine::Ref<engine::GameObject>(effect);
}

}  // namespace brainrot
