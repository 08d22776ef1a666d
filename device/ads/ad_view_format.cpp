/*
 * Keeps ad views in a map by unit id and plays out their loading, showing, paying and clicking.
 * Create must come before the other calls on a unit. Load and Show both end in PayIfSeen, because
 * either may be the last step that makes a loaded view visible. Listener calls go through the
 * scheduler, so a caller is not called back from inside its own Load, Show or Click.
 */
#include "device/ads/ad_view_format.h"

#include <utility>

#include "engine/core/log.h"

namespace device {

AdViewFormat::View* AdViewFormat::Find(const std::string& unitId) {
  auto it = views_.find(unitId);
  if (it != views_.end()) return &it->second;
  engine::Log::Warning("Ads", "{} ad view {} was never created", ToString(format_), unitId);
  return nullptr;
}

AdInfo AdViewFormat::InfoFor(const std::string& unitId) const {
  return {unitId, std::string(ToString(format_)), settings_.networkName, "", settings_.revenue};
}

// Creating a unit again replaces its entry, which is then hidden, unloaded and of width 0.
void AdViewFormat::Create(const std::string& unitId, AdViewPosition position) {
  View view;
  view.state.position = position;
  views_[unitId] = view;
}

void AdViewFormat::SetWidth(const std::string& unitId, float width) {
  if (View* view = Find(unitId)) view->state.width = width;
}

void AdViewFormat::Load(const std::string& unitId) {
  ctx_.requests.push_back({format_, AdAction::Load, unitId, ""});
  std::optional<DeviceError> refusal = ctx_.RefuseLoad(unitId);
  if (!refusal && !views_.contains(unitId)) refusal = MakeAdError(ad_error::kNotCreated);
  if (refusal) {
    ctx_.scheduler.Schedule(0, lifetime_.Guard([this, unitId, error = *refusal] {
      Notify(listener_.onLoadFailed, unitId, error);
    }));
    return;
  }
  View& view = views_[unitId];
  // The running load answers for this call too, so two quick calls give one result.
  if (view.state.loading) return;
  view.state.loading = true;
  ctx_.scheduler.Schedule(settings_.loadSeconds, lifetime_.Guard([this, unitId] {
    auto it = views_.find(unitId);
    if (it == views_.end()) return;
    View& v = it->second;
    v.state.loading = false;
    if (auto error = ctx_.FinishLoad(settings_.fillRate)) {
      v.state.loaded = false;
      Notify(listener_.onLoadFailed, unitId, *error);
      return;
    }
    v.state.loaded = true;
    // Each finished load is a new impression: a view that stays visible through two loads pays
    // twice, while Hide and Show between them pay nothing more.
    v.paid = false;
    PayIfSeen(unitId, v);
    Notify(listener_.onLoaded, unitId, InfoFor(unitId));
  }));
}

void AdViewFormat::Show(const std::string& unitId) {
  View* view = Find(unitId);
  if (!view) return;
  view->state.visible = true;
  PayIfSeen(unitId, *view);
}

void AdViewFormat::Hide(const std::string& unitId) {
  if (View* view = Find(unitId)) view->state.visible = false;
}

void AdViewFormat::PayIfSeen(const std::string& unitId, View& view) {
  if (!view.state.visible || !view.state.loaded || view.paid) return;
  view.paid = true;
  ctx_.scheduler.Schedule(0, lifetime_.Guard([this, unitId, info = InfoFor(unitId)] {
    Notify(listener_.onRevenuePaid, unitId, info);
  }));
}

bool AdViewFormat::Click() {
  // The map is ordered by id, so with "a" and "b" both on screen "a" gets the click, whichever was
  // created first.
  for (const auto& entry : views_) {
    if (!entry.second.state.visible || !entry.second.state.loaded) continue;
    ctx_.scheduler.Schedule(0, lifetime_.Guard([this, info = InfoFor(entry.first)] {
      Notify(listener_.onClicked, info.adUnitId, info);
    }));
    return true;
  }
  return false;
}

std::optional<AdViewState> AdViewFormat::State(const std::string& unitId) const {
  // Searched without Find, so asking about an unknown unit logs no warning.
  auto it = views_.find(unitId);
  if (it == views_.end()) return std::nullopt;
  return it->second.state;
}

}  // namespace device
