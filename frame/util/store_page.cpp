/*
 * Builds the store address from the app's identifier and hands it to the device's system service.
 */
#include "frame/util/store_page.h"

#include "device/device_services.h"

namespace frame {

std::string StorePage::Address() {
  return std::string(kAddressPrefix) + device::DeviceServices::System().AppIdentifier();
}

void StorePage::Open() {
  device::DeviceServices::System().OpenUrl(Address());
}

}  // namespace frame
