#pragma once
// In-app review played locally: the request and the launch end after their
// configured times with their configured errors. The review dialog is not
// drawn; a launch logs a line and counts. Launching without information, or
// with information already used, gives InvalidRequest.

#include <set>

#include "device/core/device_scheduler.h"
#include "device/core/lifetime.h"
#include "device/review/review_service.h"

namespace device {

class LocalReviewService final : public ReviewService {
 public:
  LocalReviewService(DeviceScheduler& scheduler, ReviewSettings settings)
      : scheduler_(scheduler), settings_(settings) {}

  void RequestReviewFlow(RequestCallback done) override;
  void LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info, LaunchCallback done) override;

  ReviewSettings& Settings() { return settings_; }
  int RequestCount() const { return requests_; }
  // Launches that reached the review dialog.
  int LaunchCount() const { return launches_; }

 private:
  DeviceScheduler& scheduler_;
  ReviewSettings settings_;
  int requests_ = 0;
  int launches_ = 0;
  std::uint64_t nextInfoId_ = 1;
  std::set<std::uint64_t> usedInfo_;
  Lifetime lifetime_;
};

}  // namespace device
