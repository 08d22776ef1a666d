/*
 * Holds the process-wide pointer to the current advertisement facade, with a static do-nothing
 * object behind it so that Current can always return a reference. Install stores the pointer
 * without taking ownership.
 */
#include "frame/ad_requests/ads_facade.h"

namespace frame {
namespace {

// ShowInterstitial runs neither callback here, so callers must not wait for one before they go on.
class AbsentAdsFacade final : public AdsFacade {
 public:
  void ShowInterstitial(int, AdPlacement, bool, Action, Action) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowMRec() override {}
  void HideMRec(bool) override {}
  void ShowAppOpen() override {}
  bool MrecShowing() const override { return false; }
  void SetMrecShowing(bool) override {}
  bool HasMediationAdapter() const override { return false; }
  void InitBanner() override {}
  bool IsAppOpenAdLoaded() const override { return false; }
};

AbsentAdsFacade g_absent;
AdsFacade* g_installed = nullptr;

}  // namespace

AdsFacade& AdsFacade::Current() {
  return g_installed ? *g_installed : g_absent;
}
void AdsFacade::Install(AdsFacade* facade) {
  g_installed = facade;
}
bool AdsFacade::IsInstalled() {
  return g_installed != nullptr;
}

}  // namespace frame
