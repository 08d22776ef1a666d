#pragma once
// The screen taken by a full-screen advertisement, shared by both
// advertisement SDKs so that only one such ad shows at a time. While it is
// open the application is paused, as the phone pauses an app covered by
// another activity.

namespace device {

class FullScreenCover {
 public:
  bool Busy() const { return reserved_; }
  // Claims the screen for an ad about to show; false when it is taken.
  bool Reserve();
  // The ad appears: pauses the application.
  void Open();
  // The ad is gone (closed, or failed before it appeared): resumes the
  // application if Open paused it, and frees the screen.
  void Close();

 private:
  bool reserved_ = false;
  bool pausedApp_ = false;
};

}  // namespace device
