/*
 * Fills a bar with buttons for gears, equips a gear when its button is selected, and unlocks gears
 * by watched advertisements. Gears arrive from the bar's templates, from the unlock registry or
 * from the controller, and each is attached, recorded and then given a button from a fixed pool.
 * Advertisements go through a progress list whose Unlocked event leads back into AddGear. That
 * list's indices must match those kept in itemIndex_, or an advertisement would count toward
 * another gear.
 */
#include "template/gear/cubra_tool_bar.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace tmpl {

namespace {
constexpr const char* kLog = "CubraToolBar";
}

// Stands for a bar button in the registry, so that an advertisement watched
// on the button counts toward its gear's unlock like one watched elsewhere.
class CubraToolBar::BarAdView : public frame::IUnlockView {
 public:
  explicit BarAdView(int id) : id_(id) {}
  std::string_view Name() const override { return "gear bar button"; }
  int Id() const override { return id_; }
  Action& TryUnlockAction() override { return tryUnlock_; }
  Action& SecondAction() override { return second_; }
  Action& RemovedAction() override { return removed_; }
  void Refresh(int, int) override {}
  // One call stands for one watched advertisement.
  void CountOne() { tryUnlock_.Raise(*this); }

 private:
  int id_;
  Action tryUnlock_;
  Action second_;
  Action removed_;
};

CubraToolBar::CubraToolBar() = default;
CubraToolBar::~CubraToolBar() = default;

void CubraToolBar::Awake() {
  m_dataHolder = std::make_unique<frame::UnlockRegistry>();
  unlockedConnection_ = m_dataHolder->Unlocked.Connect([this](int i) {
    if (i < 0 || i >= static_cast<int>(m_gearTemplates.size()) || !m_gearTemplates[i]) return;
    GearToolData& data = *m_gearTemplates[i];
    data.Unlocked = true;
    // A gear already on the bar behind an advertisement is not added twice: AddGear finds it and
    // only frees its button. The id of -1 leaves the gear's own id alone.
    AddGear(data, -1, false, -1.0f);
  });
  for (const auto& data : m_gearTemplates) {
    // An empty template slot still gets an entry, so that progress index i stays template index i.
    m_dataHolder->AddProgress({0, data ? data->m_adAmount : 0, {}, false});
  }
  engine::Transform* container =
      GearUIButtonContainer ? &GearUIButtonContainer->transform() : &transform();
  for (int i = 0; i < kButtonCount && GearUIButton; ++i) {
    engine::GameObject& go =
        gameObject().runtime().Instantiate(GearUIButton, container, "GearButton");
    Cubra_UIToolItem* item = go.GetComponent<Cubra_UIToolItem>();
    if (!item) {
      engine::Log::Error(kLog, "the gear button template has no Cubra_UIToolItem");
      break;
    }
    // Buttons are made once, hidden, and wait in m_inactiveTools until CreateButton takes one.
    item->Hide();
    m_inactiveTools.emplace_back(item);
  }
  if (GearController* controller = m_gearController.Get()) {
    gearAddedConnection_ =
        controller->OnGearAddedState.Connect([this](Gear* gear, bool added, std::string icon) {
          if (!gear) return;
          if (added) {
            RegisterExistingGear(*gear, icon);
          } else {
            DropGear(*gear);
          }
        });
  }
}

void CubraToolBar::OnDestroy() {
  // Both handlers capture this, so they are disconnected before the bar goes away.
  gearAddedConnection_ = {};
  unlockedConnection_ = {};
}

bool CubraToolBar::HasGear(const Gear& gear) const {
  return std::any_of(addedGears_.begin(), addedGears_.end(),
                     [&gear](const engine::Ref<Gear>& g) { return g.Get() == &gear; });
}

// The key is the template, not the GearToolData: two data entries that share a template count as
// the same gear.
Gear* CubraToolBar::FindGear(const GearToolData& data) const {
  const auto it = m_gearDictionary.find(data.m_gearTemplate.get());
  return it == m_gearDictionary.end() ? nullptr : it->second.Get();
}

Cubra_UIToolItem* CubraToolBar::ButtonOf(const Gear& gear) const {
  const auto it = buttons_.find(&gear);
  return it == buttons_.end() ? nullptr : it->second.Get();
}

void CubraToolBar::AddGear(GearToolData& data, int id, bool needsAd, float cooldownSeconds,
                           const std::string& label) {
  GearController* controller = m_gearController.Get();
  if (!controller || !data.m_gearTemplate) {
    engine::Log::Warning(kLog, "gear {} not added: no gear controller or no template", data.m_name);
    return;
  }
  if (Gear* existing = FindGear(data)) {
    // Added again unlocked: a locked button of it becomes a free one.
    if (!needsAd) {
      if (Cubra_UIToolItem* button = ButtonOf(*existing); button && button->needsAd()) {
        button->MakeFree();
      }
    }
    return;
  }
  engine::GameObject& go = gameObject().runtime().Instantiate(
      *data.m_gearTemplate, &controller->transform(), data.m_name);
  Gear* gear = go.GetComponent<Gear>();
  if (!gear) {
    engine::Log::Error(kLog, "gear template {} has no gear", data.m_name);
    return;
  }
  controller->AttachGear(*gear);
  m_gearDictionary[data.m_gearTemplate.get()] = gear;
  // Recorded before the button is made, because OnToolItemClicked ignores a gear that HasGear does
  // not know.
  addedGears_.emplace_back(gear);
  if (id >= 0) gear->id = id;
  int index = -1;
  if (fromRegistry_) {
    // After LoadFromRegistry the progress list is ordered by gear id, so the id itself is the
    // index. Otherwise the index is the template's place in m_gearTemplates, the last one if it is
    // listed twice, or -1 if it is not listed.
    index = id;
  } else {
    for (int i = 0; i < static_cast<int>(m_gearTemplates.size()); ++i) {
      if (m_gearTemplates[i] && m_gearTemplates[i]->m_gearTemplate == data.m_gearTemplate)
        index = i;
    }
  }
  itemIndex_[gear] = index;
  CreateButton(*gear, data.m_icon, needsAd, cooldownSeconds, label);
  gear->OnAdded();
  OnGearAdded(*gear);
}

void CubraToolBar::AddUnlockedGear(const GearUnlockRecord& record, int id) {
  if (!record.data) return;
  AddGear(record.data->gearsData, id, false, -1.0f);
}

// Switches the bar from its own templates to the records of GearUnlockRegistry. The old views
// belong to the old progress list, so they are dropped and made anew when next needed. From here
// on, an unlock adds the gear and also marks its record in the registry.
void CubraToolBar::LoadFromRegistry() {
  fromRegistry_ = true;
  // A fresh progress list: item i is gear id i.
  adViews_.clear();
  unlockedConnection_ = {};
  m_dataHolder = std::make_unique<frame::UnlockRegistry>();
  unlockedConnection_ = m_dataHolder->Unlocked.Connect([this](int i) {
    GearUnlockRecord* record = GearUnlockRegistry::GetRecord(i);
    if (!record) return;
    // The data is marked and the gear put on the bar before GearUnlockRegistry hears of the
    // unlock.
    if (record->data) record->data->gearsData.Unlocked = true;
    AddUnlockedGear(*record, i);
    GearUnlockRegistry::Unlock(i);
  });
  for (const auto& [id, record] : GearUnlockRegistry::Records()) {
    m_dataHolder->AddProgress({0, record.data ? record.data->gearsData.m_adAmount : 0, {}, false});
    if (record.unlocked) AddUnlockedGear(record, id);
  }
}

void CubraToolBar::CreateButton(Gear& gear, const std::string& icon, bool needsAd,
                                float cooldownSeconds, const std::string& label) {
  // With the pool empty the gear is still attached and counted as added, but it has no button, so
  // ButtonOf returns null for it.
  if (m_inactiveTools.empty()) {
    engine::Log::Warning(kLog, "no free button for gear {}; the bar shows at most {}", gear.name(),
                         kButtonCount);
    return;
  }
  Cubra_UIToolItem* item = m_inactiveTools.back().Get();
  m_inactiveTools.pop_back();
  if (!item) return;
  item->SetUp(icon, gear, *this, needsAd, cooldownSeconds);
  if (label != kDefaultLabel) item->SetLabel(label);
  buttons_[&gear] = item;
  OnToolItemClicked(*item, false);
  OnToolItemAdded(*item);
}

// Takes in a gear that already exists in the scene instead of instantiating a template. The
// HasGear check makes a repeated call for the same gear do nothing.
void CubraToolBar::RegisterExistingGear(Gear& gear, const std::string& icon) {
  if (HasGear(gear)) return;
  if (GearController* controller = m_gearController.Get()) controller->AttachGear(gear);
  addedGears_.emplace_back(&gear);
  // No progress entry belongs to this gear, so CountRewardedAd ignores it.
  itemIndex_[&gear] = -1;
  gear.gameObject().SetActive(false);
  gear.OnAdded();
  CreateButton(gear, icon, false, -1.0f, kDefaultLabel);
}

void CubraToolBar::DropGear(Gear& gear) {
  std::erase_if(addedGears_, [&gear](const engine::Ref<Gear>& g) { return g.Get() == &gear; });
  gear.OnAddedState.Raise(false);
}

// Unlinks the button from its gear and puts it back in the pool, where it is the next one handed
// out. The gear itself stays in addedGears_.
void CubraToolBar::ReturnButton(Cubra_UIToolItem& item) {
  for (auto it = buttons_.begin(); it != buttons_.end(); ++it) {
    if (it->second.Get() == &item) {
      buttons_.erase(it);
      break;
    }
  }
  item.Hide();
  m_inactiveTools.emplace_back(&item);
}

void CubraToolBar::OnToolItemClicked(Cubra_UIToolItem& item, bool select) {
  GearController* controller = m_gearController.Get();
  Gear* gear = item.gear();
  if (!controller || !controller->CanEquip || !gear || !HasGear(*gear)) return;
  // A click that asks for the state the button already has changes nothing, so a worn gear is not
  // equipped again.
  if (select == item.selected()) return;
  // Selecting a gear replaces whatever is worn in the same slot: the worn gear's action button is
  // hidden first, then the slot is emptied, then the new gear goes on. Gears in other slots stay
  // on.
  if (Gear* worn = controller->GetGear(gear->EquipSlot)) {
    SetInteractButton(false, worn->hasActionClick, worn->id);
  }
  controller->UnequipSlot(gear->EquipSlot);
  if (select) {
    controller->Equip(*gear);
    SetInteractButton(true, gear->hasActionClick, gear->id);
  } else {
    OnDeselected();
    SetInteractButton(false, gear->hasActionClick, gear->id);
  }
}

void CubraToolBar::SetInteractButton(bool show, bool hasAction, int id) {
  // A gear without an action leaves the button as it is, so putting on a hat does not hide the
  // button of a gear held in the hand.
  if (!hasAction) return;
  if (engine::GameObject* button = interactButton.Get()) button->SetActive(show);
  // The icon changes only when the button is shown, and id serves as the index into the catalogue;
  // an id outside it keeps the previous icon.
  if (!show || id < 0 || !m_catalogue) return;
  if (id < static_cast<int>(m_catalogue->gearsData.size()) && m_catalogue->gearsData[id]) {
    if (engine::Image* image = interactIcon.Get()) {
      image->SetSprite(m_catalogue->gearsData[id]->iconInteract);
    }
  }
}

int CubraToolBar::ItemIndexOf(const Gear& gear) const {
  const auto it = itemIndex_.find(&gear);
  return it == itemIndex_.end() ? -1 : it->second;
}

// Counts one advertisement toward the gear on this button. Gears without a progress entry and
// those already unlocked are passed over.
void CubraToolBar::CountRewardedAd(Gear& gear) {
  const int index = ItemIndexOf(gear);
  if (index < 0 || index >= m_dataHolder->Count()) return;
  const frame::UnlockProgress* progress = m_dataHolder->GetProgress(index);
  if (!progress || progress->unlocked) return;
  BarAdView* view = nullptr;
  for (const auto& v : adViews_) {
    if (v->Id() == index) view = v.get();
  }
  // Each index gets one view, registered once and reused: three advertisements for the same gear
  // raise the same view's action three times.
  if (!view) {
    adViews_.push_back(std::make_unique<BarAdView>(index));
    view = adViews_.back().get();
    m_dataHolder->Register(*view, false);
  }
  view->CountOne();
}

}  // namespace tmpl
