#pragma once
// The app store's in-app review: request the review information, then launch
// the review flow with it. Both are asynchronous; callbacks run on the main
// thread with ReviewError::None on success.

#include <cstdint>
#include <functional>
#include <memory>

#include "device/config/device_settings.h"

namespace device {

// What a successful request hands over; one launch uses it up.
struct ReviewInfo {
  std::uint64_t id = 0;
};

class ReviewService {
 public:
  // The information is null when the error is not None.
  using RequestCallback = std::function<void(std::shared_ptr<const ReviewInfo>, ReviewError)>;
  using LaunchCallback = std::function<void(ReviewError)>;

  virtual ~ReviewService() = default;

  virtual void RequestReviewFlow(RequestCallback done) = 0;
  virtual void LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info, LaunchCallback done) = 0;
};

}  // namespace device
