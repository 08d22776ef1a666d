#pragma once
// The app's page in the phone's store, opened by the force-update popup and
// by the rate popup when the in-app review is not available.

#include <string>
#include <string_view>

namespace frame {

class StorePage {
 public:
  static constexpr std::string_view kAddressPrefix = "market://details?id=";

  // The prefix followed by the application's identifier.
  static std::string Address();
  // Asks the phone to open it.
  static void Open();
};

}  // namespace frame
