#pragma once
// Secrets (SDK keys) are configuration values; logs show only their start.

#include <string>
#include <string_view>

namespace device {

// "abcd…(32 chars)" for a long value, "(empty)" for none, "…" for short ones.
std::string MaskSecret(std::string_view secret);

}  // namespace device
