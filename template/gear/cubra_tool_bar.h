#pragma once
// The player's gear bar: one button per gear (at most 10; later gears get no
// button). A tap wears the gear, shows the action button for gears with an
// action, a second tap takes it off. Locked gears are counted toward their
// unlock in m_dataHolder: each rewarded advertisement watched for them (on
// their bar button, or at a pedestal through the unlock popup) counts one,
// and reaching the count adds the gear unlocked.
//
// A bar offers m_gearTemplates (item i of m_dataHolder is template i), or,
// after LoadFromRegistry, the saved gear registry (item i is gear id i).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "frame/unlock/unlock_registry.h"
#include "template/gear/cubra_ui_tool_item.h"
#include "template/gear/gear.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_data.h"
#include "template/gear/gear_unlock_registry.h"

namespace tmpl {

class CubraToolBar : public engine::Component {
 public:
  static constexpr int kButtonCount = 10;
  static constexpr const char* kDefaultLabel = "";

  // Scene data, set before the bar awakes.
  engine::Prefab GearUIButton;  // builds an object with a Cubra_UIToolItem
  engine::Ref<engine::GameObject> GearUIButtonContainer;
  engine::Ref<engine::GameObject> scrollTool;
  std::vector<std::shared_ptr<GearToolData>> m_gearTemplates;
  engine::Ref<GearController> m_gearController;
  engine::Ref<engine::GameObject> interactButton;
  engine::Ref<engine::Image> interactIcon;
  // The catalogue whose iconInteract the action button shows.
  const GearDataManager_SO* m_catalogue = nullptr;

  CubraToolBar();
  ~CubraToolBar() override;

  void Awake() override;
  void OnDestroy() override;

  // Adds the gear of this template (once per template). A gear already on
  // the bar behind a locked button gets that button freed when added again
  // without advertisement.
  void AddGear(GearToolData& data, int id, bool needsAd, float cooldownSeconds,
               const std::string& label = kDefaultLabel);
  void AddUnlockedGear(const GearUnlockRecord& record, int id);
  // Switches the bar to the saved gear registry, from a fresh progress list.
  virtual void LoadFromRegistry();

  virtual void OnToolItemClicked(Cubra_UIToolItem& item, bool select);
  virtual void OnDeselected() {}
  virtual void OnToolItemAdded(Cubra_UIToolItem& /*item*/) {}
  virtual void OnGearAdded(Gear& /*gear*/) {}
  void SetInteractButton(bool show, bool hasAction, int id);

  // A rewarded advertisement was watched for the gear on its bar button.
  void CountRewardedAd(Gear& gear);
  // A button whose gear left the bar.
  void ReturnButton(Cubra_UIToolItem& item);

  frame::UnlockRegistry& dataHolder() { return *m_dataHolder; }
  bool HasGear(const Gear& gear) const;
  Gear* FindGear(const GearToolData& data) const;
  Cubra_UIToolItem* ButtonOf(const Gear& gear) const;
  int freeButtons() const { return static_cast<int>(m_inactiveTools.size()); }

 private:
  class BarAdView;

  void CreateButton(Gear& gear, const std::string& icon, bool needsAd, float cooldownSeconds,
                    const std::string& label);
  void RegisterExistingGear(Gear& gear, const std::string& icon);
  void DropGear(Gear& gear);
  int ItemIndexOf(const Gear& gear) const;

  std::unique_ptr<frame::UnlockRegistry> m_dataHolder;
  std::unordered_map<const engine::Prefab*, engine::Ref<Gear>> m_gearDictionary;
  std::vector<engine::Ref<Gear>> addedGears_;
  std::vector<engine::Ref<Cubra_UIToolItem>> m_inactiveTools;
  std::unordered_map<const Gear*, engine::Ref<Cubra_UIToolItem>> buttons_;
  std::unordered_map<const Gear*, int> itemIndex_;
  std::vector<std::unique_ptr<BarAdView>> adViews_;
  bool fromRegistry_ = false;
  engine::ScopedConnection unlockedConnection_;
  engine::ScopedConnection gearAddedConnection_;
};

}  // namespace tmpl
