#pragma once
// A brainrot in the world: its money values, mutation, level and stat-panel
// labels. One of the three components of a pooled brainrot object, beside
// its mesh view (BrainrotMeshView) and its gear (BrainrotGear); the pool
// (Brainrot_Pool) makes and takes them back.
//
// Games derive from it (the lucky block game's brainrot); the virtual
// operations are its overridable steps, in this order.

#include <cstdint>
#include <string>

#include "brainrot/model/brainrot_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/world_text.h"

namespace brainrot {

class BrainrotGear;
class BrainrotMeshView;

class Brainrot : public engine::Component {
 public:
  // The stat panel sits this far along the local forward axis past offsetStatus.
  static constexpr float kStatForwardOffset = 0.6f;

  int BrainrotId = -1;
  const Mutation_DataSO* Mutation = nullptr;  // none until the first mutation
  const Brainrot_EventAdminData_SO* CurDataEvent = &Brainrot_EventAdminData_SO::None();
  std::int64_t ProfitMutation = 0;  // kept; nothing reads it
  std::int64_t Profit = 0;          // income per second
  std::int64_t Price = 0;           // sell price
  std::string Icon;
  int OwnerId = -1;  // kept; nothing reads it
  const CollectibleRarity_SO* Rarity = nullptr;
  engine::Ref<engine::WorldText> m_nameText;
  engine::Ref<engine::WorldText> m_rarityText;
  engine::Ref<engine::WorldText> m_profitText;
  engine::Ref<engine::WorldText> m_priceText;
  engine::Ref<engine::WorldText> m_mutationText;
  engine::Ref<engine::WorldText> m_timeRemaining;
  engine::Ref<engine::GameObject> m_statInfos;  // the stat panel
  int RemainingTime = 0;  // seconds, set and counted by the games
  bool LODActive = true;  // false while reported invisible
  engine::Event<Brainrot&, bool> RequestPause;
  engine::Ref<BrainrotMeshView> m_meshComponent;
  const Brainrot_BaseData* Data = nullptr;
  engine::Ref<engine::GameObject> m_mutationEffect;
  engine::Ref<engine::GameObject> m_brainrotEffect;
  bool IsTaken = false;
  engine::Event<Brainrot&> OnReturned;
  int Level = 0;
  std::int64_t UpgradePrice = 0;
  float m_currentProfitMulti = 1.0f;
  float m_eventMultiplier = 1.0f;
  engine::Ref<BrainrotGear> m_interactComponent;

  virtual void Setup(const std::string& name, std::int64_t profit, std::int64_t price,
                     const CollectibleRarity_SO* rarity, const std::string& icon);
  virtual void ShowRarity(const CollectibleRarity_SO* rarity);
  // Runs when the object is disabled; empty here.
  void OnDisable() override {}
  virtual void SetTaken(bool flag) { IsTaken = flag; }
  virtual void SetTimerVisible(bool flag);
  virtual void TickRemainingTime();
  // Empty here; the lucky block brainrot applies its event asset.
  virtual void ApplyEventType(Brainrot_EventAdminType /*type*/) {}
  virtual void ApplyData(const Brainrot_BaseData& record);

  void SetBaseData(const Brainrot_BaseData& record);
  void SetLevel(int level);
  void Upgrade();
  // Nothing when mutation is the current one (not even the price).
  void SetMutation(const Mutation_DataSO& mutation);
  void RefreshProfit();
  void SetPaused(bool paused);
  void SetTimerObjectActive(bool flag);
  void SetStatsVisible(bool flag);
  void SetVisible(bool isVisible);

  // The renderer's visibility drives SetVisible from now on.
  void BindVisibility(engine::Renderer& renderer);

  // The pool's return: the mutation effect goes back and the mutation is
  // forgotten with its label, so the next ApplyMutation applies in full.
  void ClearMutation();
  // The pool's return: the kind's effect goes back to its own pool, so that
  // pooled brainrots hold none (SetBaseData attaches a fresh one).
  void ClearKindEffect() { ReturnEffect(m_brainrotEffect); }

  // The current mutation's value; Default while none is set.
  Brainrot_Mutation MutationValue() const {
    return Mutation ? Mutation->MutationEnum : Brainrot_Mutation::Default;
  }

 private:
  engine::ScopedConnection visible_;
  engine::ScopedConnection invisible_;

  void ReturnEffect(engine::Ref<engine::GameObject>& effect);
  void AttachEffect(engine::GameObject* effect, engine::Ref<engine::GameObject>& slot);
};

}  // namespace brainrot
