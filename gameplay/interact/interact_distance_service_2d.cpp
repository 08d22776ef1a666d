/*
 * Forwards Start and Stop to the horizontal-distance scan and registers that scan's reset under a
 * name of its own, apart from the 3D service.
 */
#include "gameplay/interact/interact_distance_service_2d.h"

#include "engine/core/run_statics.h"

namespace gameplay {
namespace {
const engine::RunStaticsReset kRunReset{"InteractDistanceService2D",
                                        &InteractDistanceService2D::ResetStatics};
}  // namespace

void InteractDistanceService2D::Start(engine::Transform& actor) { DistanceScan::Start(actor); }
void InteractDistanceService2D::Stop() { DistanceScan::Stop(); }

}  // namespace gameplay
