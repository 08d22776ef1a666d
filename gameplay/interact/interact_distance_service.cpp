/*
 * Forwards Start and Stop to the scan it inherits, while a file-level constant registers
 * ResetStatics with the run reset under the service's name.
 */
#include "gameplay/interact/interact_distance_service.h"

#include "engine/core/run_statics.h"

namespace gameplay {
namespace {
const engine::RunStaticsReset kRunReset{"InteractDistanceService",
                                        &InteractDistanceService::ResetStatics};
}  // namespace

void InteractDistanceService::Start(engine::Transform& actor) { DistanceScan::Start(actor); }
void InteractDistanceService::Stop() { DistanceScan::Stop(); }

}  // namespace gameplay
