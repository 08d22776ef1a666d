#pragma once
// Axis values that virtual cameras turn by (orbit heading, look pitch), and
// the global source of the input they read.
//
// The axis-input provider: by default camera axes read the engine's input
// axes; a component (a touch look area) installs itself to answer instead.
// The last installed provider answers; uninstalling one hands back to the
// one installed before it. Install returns a handle that uninstalls when it
// is destroyed, so a component keeps it as a member:
//
//   class LookArea : public DragArea, public CameraAxisProvider {
//     void Awake() override { providerHandle_ = CameraAxisInput::Install(*this); }
//     float GetAxisValue(std::string_view axis) override;
//     CameraAxisProviderHandle providerHandle_;
//   };

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class CameraAxisProvider {
 public:
  virtual ~CameraAxisProvider() = default;
  virtual float GetAxisValue(std::string_view axisName) = 0;
};

// Uninstalls its provider when destroyed. A copy holds nothing (so that a
// component holding one can still be copied; the copy installs itself).
class CameraAxisProviderHandle {
 public:
  CameraAxisProviderHandle() = default;
  explicit CameraAxisProviderHandle(std::uint64_t id) : id_(id) {}
  ~CameraAxisProviderHandle() { Reset(); }
  CameraAxisProviderHandle(const CameraAxisProviderHandle&) {}
  CameraAxisProviderHandle& operator=(const CameraAxisProviderHandle& other);
  CameraAxisProviderHandle(CameraAxisProviderHandle&& other) noexcept;
  CameraAxisProviderHandle& operator=(CameraAxisProviderHandle&& other) noexcept;

  bool installed() const { return id_ != 0; }
  void Reset();

 private:
  std::uint64_t id_ = 0;
};

class CameraAxisInput {
 public:
  [[nodiscard]] static CameraAxisProviderHandle Install(CameraAxisProvider& provider);
  // The provider answering now; nullptr for the engine's input axes.
  static CameraAxisProvider* current();
  // The current provider's value; an empty name reads 0.
  static float GetAxis(std::string_view axisName);
};

// One camera axis. With an input axis name the value moves by the input
// times maxSpeed per second; a wrapping axis then wraps into
// [minValue, maxValue), any other axis is clamped to it.
struct CameraAxis {
  float value = 0.0f;
  float minValue = -180.0f;
  float maxValue = 180.0f;
  bool wrap = true;
  float maxSpeed = 300.0f;
  bool invertInput = false;
  std::string inputAxisName;
  float inputAxisValue = 0.0f;  // the input read by the last update

  // Reads the input (when named) and keeps the value in range.
  void Update(float deltaTime);
  // Wraps or clamps the value into range.
  void Normalize();

  static CameraAxis Heading(std::string inputName);
  static CameraAxis Pitch(std::string inputName, float min, float max);
};

}  // namespace engine
