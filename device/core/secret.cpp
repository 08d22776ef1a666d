/*
 * Shortens secrets for log lines.
 */
#include "device/core/secret.h"

namespace device {

std::string MaskSecret(std::string_view secret) {
  if (secret.empty()) return "(empty)";
  constexpr std::size_t kShown = 4;
  // Up to 8 characters show nothing; 9 show four and hide five.
  if (secret.size() <= kShown * 2) return "…";
  return std::string(secret.substr(0, kShown)) + "…(" + std::to_string(secret.size()) + " chars)";
}

}  // namespace device
