// Attribution, review and the device itself.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "device/attribution/local_attribution_sdk.h"
#include "device/review/local_review_service.h"
#include "device/system/local_device_info.h"
#include "tests/device/device_test_fixture.h"

namespace device {
namespace {

// The base fixture's scheduler_ is the clock of the review tests: an answer arrives only once
// Advance has moved time on by the configured delay.
class SmallServicesTest : public testing::DeviceTest {};

TEST_F(SmallServicesTest, AttributionRecordsUntilStopped) {
  LocalAttributionSdk sdk(AttributionSettings{});
  sdk.SendEvent("af_inters_displayed", {{"placement", "inter_back_home"}});
  sdk.LogAdRevenue({"LocalNetwork", MediationNetwork::MobileAds, "USD", 0.5, {{"ad_format", "x"}}});
  // Stopping drops what comes after it but keeps what was recorded before, so the two calls below
  // must leave both lists at one entry.
  sdk.SetStopped(true);
  EXPECT_TRUE(sdk.IsStopped());
  sdk.SendEvent("ignored", {});
  sdk.LogAdRevenue({});
  ASSERT_EQ(sdk.Events().size(), 1u);
  EXPECT_EQ(sdk.Events()[0].values.at("placement"), "inter_back_home");
  ASSERT_EQ(sdk.Revenues().size(), 1u);
  EXPECT_EQ(sdk.Revenues()[0].mediationNetwork, MediationNetwork::MobileAds);
  EXPECT_EQ(sdk.Revenues()[0].extra.at("ad_format"), "x");
}

TEST_F(SmallServicesTest, ReviewRequestAndLaunchAnswerAfterTheirTimes) {
  ReviewSettings settings;
  settings.requestSeconds = 0.5;
  settings.launchSeconds = 2;
  LocalReviewService review(scheduler_, settings);
  std::shared_ptr<const ReviewInfo> info;
  std::optional<ReviewError> requested;
  review.RequestReviewFlow([&](std::shared_ptr<const ReviewInfo> i, ReviewError e) {
    info = i;
    requested = e;
  });
  // 0.375 and 0.125 add up to exactly 0.5 in binary floating point, so the second step lands on
  // the request time itself and shows that the boundary counts as due.
  Advance(0.375);
  EXPECT_FALSE(requested);
  Advance(0.125);
  EXPECT_EQ(requested, ReviewError::None);
  ASSERT_TRUE(info);

  std::optional<ReviewError> launched;
  review.LaunchReviewFlow(info, [&](ReviewError e) { launched = e; });
  Advance(1.875);
  EXPECT_FALSE(launched);
  Advance(0.125);
  EXPECT_EQ(launched, ReviewError::None);
  EXPECT_EQ(review.LaunchCount(), 1);

  // The information is used up; no information at all is invalid too.
  for (auto reused : {info, std::shared_ptr<const ReviewInfo>()}) {
    // Without the reset, the InvalidRequest of the first round would stand in for a second
    // callback that never came.
    launched.reset();
    review.LaunchReviewFlow(reused, [&](ReviewError e) { launched = e; });
    // A refusal is due within 0.125 s, far sooner than the 2 s of a launch that goes ahead.
    Advance(0.125);
    EXPECT_EQ(launched, ReviewError::InvalidRequest);
  }
  EXPECT_EQ(review.LaunchCount(), 1);
}

TEST_F(SmallServicesTest, ReviewErrorsAreConfigured) {
  ReviewSettings settings;
  settings.requestError = ReviewError::Unavailable;
  LocalReviewService review(scheduler_, settings);
  std::optional<ReviewError> requested;
  // Starts true, so false afterwards can only come from a callback that was handed a null pointer.
  bool gotInfo = true;
  review.RequestReviewFlow([&](std::shared_ptr<const ReviewInfo> i, ReviewError e) {
    gotInfo = i != nullptr;
    requested = e;
  });
  Advance(1);
  EXPECT_EQ(requested, ReviewError::Unavailable);
  EXPECT_FALSE(gotInfo);

  // Settings() reaches the service's own settings, so a change applies to the next request without
  // building a new service.
  review.Settings().requestError = ReviewError::None;
  review.Settings().launchError = ReviewError::Internal;
  std::shared_ptr<const ReviewInfo> info;
  review.RequestReviewFlow([&](std::shared_ptr<const ReviewInfo> i, ReviewError) { info = i; });
  Advance(1);
  std::optional<ReviewError> launched;
  review.LaunchReviewFlow(info, [&](ReviewError e) { launched = e; });
  Advance(3);
  EXPECT_EQ(launched, ReviewError::Internal);
  // A launch that ends in an error is not counted.
  EXPECT_EQ(review.LaunchCount(), 0);
}

TEST_F(SmallServicesTest, DeviceRecordsWhatWouldHappenOnThePhone) {
  SystemSettings settings;
  LocalDeviceInfo phone(settings);
  engine::Application::SetVersion("1.4");
  EXPECT_EQ(phone.AppVersion(), "1.4") << "the engine's version unless configured";
  EXPECT_EQ(phone.AppIdentifier(), settings.appIdentifier);
  EXPECT_EQ(phone.ProductName(), settings.productName);

  phone.Vibrate(40);
  phone.Vibrate(15);
  phone.OpenUrl("https://store.example/app?id=com.example.minigamehub");
  phone.OpenWirelessSettings();
  EXPECT_EQ(phone.Vibrations(), (std::vector<int>{40, 15}));
  ASSERT_EQ(phone.OpenedUrls().size(), 1u);
  EXPECT_EQ(phone.WirelessSettingsOpened(), 1);
  EXPECT_EQ(CountLog(engine::LogLevel::Info, "store.example"), 1);

  EXPECT_TRUE(phone.IsInternetReachable());
  phone.SetInternetReachable(false);
  EXPECT_FALSE(phone.IsInternetReachable());

  // The configured version goes in through a second LocalDeviceInfo and wins over the engine's
  // 1.4, which is still set here.
  settings.appVersion = "2.0";
  EXPECT_EQ(LocalDeviceInfo(settings).AppVersion(), "2.0");
  // The engine's version is static state and would otherwise carry 1.4 into later tests of the
  // same process.
  engine::Application::SetVersion("1.0.0");
}

}  // namespace
}  // namespace device
