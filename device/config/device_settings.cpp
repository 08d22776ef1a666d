/*
 * Turns the settings enums into the words used for them in the configuration file and the logs,
 * and builds the default path of the remote-configuration server file. Each ToString overload
 * hands its own table to one shared search.
 */
#include "device/config/device_settings.h"

#include <array>
#include <filesystem>
#include <utility>

#include "engine/data/data_root.h"

namespace device {

std::string DefaultRemoteConfigServerFile() {
  return (std::filesystem::path(engine::DefaultDataRoot()) / "device" / "remote_config.json")
      .string();
}

namespace {

template <typename E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

// The row count is part of the type: a sixth row does not compile until the 5 is raised, while a
// raised count without its row leaves a pair holding the first enumerator and an empty name.
constexpr NameTable<DependencyStatus, 5> kDependencyNames{{
    {DependencyStatus::Available, "available"},
    {DependencyStatus::Missing, "missing"},
    {DependencyStatus::UpdateRequired, "updateRequired"},
    {DependencyStatus::Disabled, "disabled"},
    {DependencyStatus::Other, "other"},
}};
constexpr NameTable<FetchResult, 3> kFetchNames{{
    {FetchResult::Success, "success"},
    {FetchResult::Failure, "failure"},
    {FetchResult::Never, "never"},
}};
constexpr NameTable<ConsentScenario, 5> kConsentNames{{
    {ConsentScenario::NotRequired, "notRequired"},
    {ConsentScenario::Required, "required"},
    {ConsentScenario::UpdateError, "updateError"},
    {ConsentScenario::FormLoadError, "formLoadError"},
    {ConsentScenario::FormDismissError, "formDismissError"},
}};
constexpr NameTable<ReviewError, 4> kReviewNames{{
    {ReviewError::None, "none"},
    {ReviewError::Unavailable, "unavailable"},
    {ReviewError::InvalidRequest, "invalidRequest"},
    {ReviewError::Internal, "internal"},
}};

// A value found in no row, such as a number cast to the enum, gives "?". The views point at string
// literals, so they stay valid for the whole run.
template <typename E, std::size_t N>
std::string_view NameOf(const NameTable<E, N>& table, E v) {
  for (const auto& [value, name] : table) {
    if (value == v) return name;
  }
  return "?";
}

}  // namespace

std::string_view ToString(DependencyStatus v) {
  return NameOf(kDependencyNames, v);
}
std::string_view ToString(FetchResult v) {
  return NameOf(kFetchNames, v);
}
std::string_view ToString(ConsentScenario v) {
  return NameOf(kConsentNames, v);
}
std::string_view ToString(ReviewError v) {
  return NameOf(kReviewNames, v);
}

}  // namespace device
