#pragma once
// The error record the stand-ins hand to their callers: a numeric code and a
// readable message. FullText adds the code, for logs that want everything.

#include <string>

namespace device {

struct DeviceError {
  int code = 0;
  std::string message;

  std::string FullText() const { return "code " + std::to_string(code) + ": " + message; }
};

}  // namespace device
