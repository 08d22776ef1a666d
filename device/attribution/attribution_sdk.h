#pragma once
// The attribution SDK: named events with text values, and advertisement
// revenue reported by each of the two advertisement SDKs.

#include <map>
#include <string>
#include <string_view>

namespace device {

// Which advertisement SDK mediated a revenue report.
enum class MediationNetwork { AdMediation, MobileAds };

inline std::string_view ToString(MediationNetwork n) {
  return n == MediationNetwork::AdMediation ? "AdMediation" : "MobileAds";
}

using AttributionValues = std::map<std::string, std::string, std::less<>>;

struct AdRevenueReport {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::AdMediation;
  std::string currency;
  double amount = 0;
  AttributionValues extra;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  // A stopped SDK ignores everything it is sent.
  virtual bool IsStopped() const = 0;
  virtual void SendEvent(std::string_view name, const AttributionValues& values) = 0;
  virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
};

}  // namespace device
