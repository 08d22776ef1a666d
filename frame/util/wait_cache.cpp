#include "frame/util/wait_cache.h"

namespace frame {

const engine::WaitForSeconds& WaitCache::Get(float seconds) {
  // try_emplace keeps the stored wait of a duration seen before; map nodes
  // never move, so the reference stays valid as the map grows.
  return waits_.try_emplace(seconds, engine::WaitForSeconds{seconds}).first->second;
}

}  // namespace frame
