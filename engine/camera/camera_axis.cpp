/*
 * Keeps one program-wide stack of input providers and moves camera axis values by what the top one
 * reports. Install pushes a provider under a fresh id and Reset erases by that id, so handles can
 * be released in any order. CameraAxis::Update reads through CameraAxisInput::GetAxis, then brings
 * the value back into range.
 */
#include "engine/camera/camera_axis.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/math/math.h"

namespace engine {
namespace {

struct Installed {
  std::uint64_t id;
  // Not owned: the provider must outlive its handle's installation.
  CameraAxisProvider* provider;
};

std::vector<Installed>& Stack() {
  static std::vector<Installed> stack;
  return stack;
}

// Starts at 1 because a handle with id 0 holds nothing.
std::uint64_t g_nextId = 1;

}  // namespace

CameraAxisProviderHandle& CameraAxisProviderHandle::operator=(
    const CameraAxisProviderHandle& other) {
  // Gives up this handle's own provider and takes nothing from the other; self-assignment keeps it
  // installed.
  if (this != &other) Reset();
  return *this;
}

CameraAxisProviderHandle::CameraAxisProviderHandle(CameraAxisProviderHandle&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

CameraAxisProviderHandle& CameraAxisProviderHandle::operator=(
    CameraAxisProviderHandle&& other) noexcept {
  if (this != &other) {
    Reset();
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void CameraAxisProviderHandle::Reset() {
  const std::uint64_t id = std::exchange(id_, 0);
  if (id == 0) return;
  std::erase_if(Stack(), [id](const Installed& i) { return i.id == id; });
}

CameraAxisProviderHandle CameraAxisInput::Install(CameraAxisProvider& provider) {
  const std::uint64_t id = g_nextId++;
  Stack().push_back({id, &provider});
  return CameraAxisProviderHandle(id);
}

CameraAxisProvider* CameraAxisInput::current() {
  return Stack().empty() ? nullptr : Stack().back().provider;
}

float CameraAxisInput::GetAxis(std::string_view axisName) {
  if (axisName.empty()) return 0.0f;
  if (CameraAxisProvider* p = current()) return p->GetAxisValue(axisName);
  return Input::GetAxis(axisName);
}

void CameraAxis::Update(float deltaTime) {
  inputAxisValue = 0.0f;
  if (!inputAxisName.empty()) {
    inputAxisValue = CameraAxisInput::GetAxis(inputAxisName);
    const float input = invertInput ? -inputAxisValue : inputAxisValue;
    value += input * maxSpeed * deltaTime;
  }
  Normalize();
}

void CameraAxis::Normalize() {
  // Written as a negation so that NaN limits also end here, along with an empty or reversed range.
  if (!(maxValue > minValue)) {
    value = minValue;
    return;
  }
  if (wrap) {
    value = minValue + Repeat(value - minValue, maxValue - minValue);
    // Rounding in the sum can land exactly on maxValue, which the half-open range excludes.
    if (value >= maxValue) value = minValue;
  } else {
    value = Clamp(value, minValue, maxValue);
  }
}

CameraAxis CameraAxis::Heading(std::string inputName) {
  CameraAxis axis;
  axis.inputAxisName = std::move(inputName);
  return axis;
}

CameraAxis CameraAxis::Pitch(std::string inputName, float min, float max) {
  CameraAxis axis;
  axis.minValue = min;
  axis.maxValue = max;
  axis.wrap = false;
  axis.invertInput = true;  // finger or mouse up looks up (negative pitch)
  axis.inputAxisName = std::move(inputName);
  return axis;
}

}  // namespace engine
