#pragma once
// One pedestal of a base: holds a placed brainrot (its gear) and turns the
// brainrot's income into uncollected money, paid in whole seconds of frame
// time: the timer grows by the frame time and, once above 1 s, restarts from
// 0 (the excess is dropped) and the slot's profit is added. The earned label
// is rewritten only while the slot is reported visible; the money accrues
// regardless.
//
// Restore is the silent placement of set-up and restoring (timer and earned
// money kept, OnBrainrotPlaced not called); Place is a character putting a
// brainrot down. Games derive their slot (the lucky block game) and
// override OnBrainrotPlaced.

#include <cstdint>

#include "brainrot/model/brainrot_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/render/world_text.h"
#include "engine/tween/tween.h"
#include "gameplay/relays/visibility_events.h"

namespace brainrot {

class Brainrot;
class BrainrotGear;

class Brainrot_BaseSlot : public engine::Component {
 public:
  static constexpr float kGraphicLift = 0.1f;  // above the pedestal, along world up
  static constexpr std::string_view kZeroText = "$0";

  engine::Ref<engine::GameObject> pedestal;  // what the brainrot stands on; none: the slot
  engine::Vec3 angle{0.0f, 0.0f, 90.0f};     // local Euler angles of a placed brainrot
  engine::Vec3 upDir{0.0f, 1.0f, 0.0f};
  engine::Ref<engine::GameObject> statGroup;  // the slot's stat panel
  engine::Ref<gameplay::VisibilityEvents> onVisibleCallBack;
  int slotID = 0;
  bool isEmpty = true;
  float m_secondTimer = 0.0f;
  engine::Ref<engine::WorldText> offlineProfitText;
  engine::Ref<engine::WorldText> earnMoneyText;
  std::int64_t _profit = 0;  // per second
  std::int64_t m_earned = 0;  // not yet collected
  engine::Sequence m_animSequence;  // the idle spin of the placed brainrot
  engine::Ref<engine::GameObject> Plate;
  float Multiplier = 1.0f;
  engine::Ref<BrainrotGear> BrainrotInteractComponent;
  engine::Event<Brainrot_BaseSlot&> OnSlotActivated;
  engine::Event<Brainrot_BaseSlot&> OnSlotDeactivated;

  // Empty here; the lucky block slot overrides it.
  virtual void OnBrainrotPlaced(Brainrot& /*brainrot*/) {}

  // Silent placement: with no gear the slot is emptied (a brainrot standing
  // there leaves through Clear, so listeners hear of it).
  void Restore(int id, BrainrotGear* gear);
  // A character puts a brainrot down: timer and earned money restart.
  void Place(BrainrotGear& gear);
  void AttachGraphic(engine::GameObject& graphic);
  // Nothing when empty; the deactivation is raised while the gear is stored.
  void Clear();
  // Nothing when empty; else the brainrot leaves the slot (Clear), its
  // tweens end, and it goes onto that user's hot-bar and into its hand.
  void HandToUser(int userId);
  // An empty slot takes the brainrot in the user's hand (Place); in every
  // other case HandToUser. Trace: "game brainrot_placed user=<id> slot=<id>".
  void Interact(int userId);
  void SetMultiplier(float m);
  void RefreshProfit();
  void Tick(float dt);

  int GetBrainrotId() const;  // -1 when empty
  const CollectibleRarity_SO* GetRarity() const;
  void SetStatsVisible(bool flag);

  Brainrot* brainrot() const;
  BrainrotGear* gear() const { return BrainrotInteractComponent.Get(); }
  // Whether the earned label may be rewritten (not reported invisible).
  bool IsReportedVisible() const;
  void ShowEarned();

 private:
  // Shared by Restore and Place with a gear: stored, shown, raised, profit.
  void Take(BrainrotGear& gear);
};

}  // namespace brainrot
