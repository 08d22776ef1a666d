/*
 * Plays both review steps through the scheduler and keeps the ids that tie them together: a
 * request issues a numbered ReviewInfo, and a launch spends it.
 */
#include "device/review/local_review_service.h"

#include <utility>

#include "engine/core/log.h"

namespace device {

void LocalReviewService::RequestReviewFlow(RequestCallback done) {
  ++requests_;
  // Read now rather than in the callback, so a later change through Settings() does not affect a
  // request under way.
  ReviewError error = settings_.requestError;
  std::uint64_t id = nextInfoId_++;
  scheduler_.Schedule(settings_.requestSeconds,
                      lifetime_.Guard([error, id, done = std::move(done)] {
                        if (!done) return;
                        if (error != ReviewError::None) return done(nullptr, error);
                        done(std::make_shared<const ReviewInfo>(ReviewInfo{id}), error);
                      }));
}

void LocalReviewService::LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info,
                                          LaunchCallback done) {
  ReviewError error = settings_.launchError;
  double delay = settings_.launchSeconds;
  if (!info || usedInfo_.contains(info->id)) {
    error = ReviewError::InvalidRequest;
    delay = 0;
  } else {
    // The id is spent even when the configured launch error makes this launch fail.
    usedInfo_.insert(info->id);
    if (error == ReviewError::None) {
      ++launches_;
      engine::Log::Info("Review", "in-app review dialog on screen for {} s", delay);
    }
  }
  scheduler_.Schedule(delay, lifetime_.Guard([error, done = std::move(done)] {
    if (done) done(error);
  }));
}

}  // namespace device
