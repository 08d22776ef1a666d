/*
 * Reads the saved loading time; a value outside 0 to 60, such as 61, gives way to the key's
 * fallback.
 */
#include "frame/boot/loading_duration.h"

#include "frame/save/save_store.h"
#include "frame/save/saved_keys.h"
#include "frame/util/checked_values.h"

namespace frame {

int LoadingSeconds() {
  return InRangeOr(SaveStore::GetLoadingDuration(), 0, kMaxLoadingSeconds,
                   saved_keys::kLoadingDuration.fallback, saved_keys::kLoadingDuration.format);
}

}  // namespace frame
