#include "frame/hub/home_ui_controller.h"

namespace frame {

void HomeUIController::ShowLoading(int index, std::function<void()> done, bool autoHide,
                                   bool /*showHomeButton*/) {
  if (UILoading* loading = uiLoading.Get()) loading->ShowLoading(index, std::move(done), autoHide);
}

void HomeUIController::HideLoading() {
  if (UILoading* loading = uiLoading.Get()) loading->HideLoading();
}

void HomeUIController::ShowHome() {}

void HomeUIController::OpenSettings(int) {}

void HomeUIController::ShowToast(std::string_view) {}

}  // namespace frame
