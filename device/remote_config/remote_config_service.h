#pragma once
// The remote-configuration service: fetch the server's values, activate them,
// then read the activated values. Fetch and activation are asynchronous; their
// callbacks run on the main thread.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "device/remote_config/remote_config_value.h"

namespace device {

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };
enum class TaskOutcome { Completed, Failed };

inline std::string_view ToString(FetchStatus status) {
  switch (status) {
    case FetchStatus::NoFetchYet:
      return "NoFetchYet";
    case FetchStatus::Pending:
      return "Pending";
    case FetchStatus::Success:
      return "Success";
    case FetchStatus::Failure:
      return "Failure";
  }
  return "?";
}

class RemoteConfigService {
 public:
  using FetchCallback = std::function<void(TaskOutcome)>;
  // `changed`: the activation replaced the active values with fetched ones.
  using ActivateCallback = std::function<void(TaskOutcome, bool changed)>;
  using ValueMap = std::map<std::string, RemoteConfigValue, std::less<>>;

  virtual ~RemoteConfigService() = default;

  // Values fetched less than `cacheExpirationSeconds` ago are reused without
  // asking the server (0: always ask).
  virtual void Fetch(double cacheExpirationSeconds, FetchCallback done) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  virtual void Activate(ActivateCallback done) = 0;

  // The activated values.
  virtual const ValueMap& AllValues() const = 0;
  bool Contains(std::string_view key) const { return AllValues().contains(key); }
  // A key that is not active reads as the empty static value.
  RemoteConfigValue GetValue(std::string_view key) const {
    auto it = AllValues().find(key);
    return it == AllValues().end() ? RemoteConfigValue(std::string(key), "", ValueSource::Static)
                                   : it->second;
  }
};

}  // namespace device
