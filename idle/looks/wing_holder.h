#pragma once
// The separate wings of a character: their renderers and mesh filters, the
// event raised when a wing is put on them, and the climb-speed receiver
// (m_stats, given by a stats link) that a wing's climb bonus is reported to.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "frame/settings/shop_data.h"
#include "gameplay/widgets/interface_ref.h"
#include "idle/states/climb_speed_receiver.h"

namespace idle {

class WingHolder : public engine::Component {
 public:
  // Whom the wing's climb bonus goes to (none until a stats link sets it).
  gameplay::InterfaceRef<IClimbSpeedReceiver> m_stats;
  // The wing shown, or nullptr.
  const frame::WingDisplayData* m_shownWing = nullptr;
  std::vector<engine::Ref<engine::MeshRenderer>> m_wingsRenderers;
  std::vector<engine::Ref<engine::MeshFilter>> m_filters;
  int m_id = 0;
  engine::Event<> OnWingAssigned;

  // Every renderer on or off.
  void SetRenderersEnabled(bool enabled);
  // The wing's look (its m_wingsData asset) on every filter and renderer,
  // the renderers on. A wing without a readable look is logged and hidden.
  void ShowWing(const frame::WingDisplayData& wing);
};

// The rule of separate wings: a wing shows unless there is none or the worn
// skin carries its own wings.
void ApplyWingRule(WingHolder& holder, const frame::WingDisplayData* wing, bool skinCarriesWings);

}  // namespace idle
