#pragma once
// The saved length of the loading screen, held to what a loading screen can
// last: a saved value that would keep the boot on its loading bar (or one
// below 0) reads as the default.

namespace frame {

inline constexpr int kMaxLoadingSeconds = 60;

int LoadingSeconds();

}  // namespace frame
