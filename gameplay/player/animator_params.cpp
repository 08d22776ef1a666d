/*
 * Hashes the shared animator parameter names once, on the first call, and hands out the same set
 * afterwards.
 */
#include "gameplay/player/animator_params.h"

#include "engine/animation/animator_controller.h"

namespace gameplay {

const AnimatorParamIds& AnimatorParams::Ids() {
  // The order must match the fields of AnimatorParamIds; all are int, so a swap would still
  // compile.
  static const AnimatorParamIds ids{
      engine::AnimatorHash(kGroundedName), engine::AnimatorHash(kMoveSpeedName),
      engine::AnimatorHash(kSpeedName),    engine::AnimatorHash(kSitName),
      engine::AnimatorHash(kStandUpName),  engine::AnimatorHash(kDigName),
      engine::AnimatorHash(kCrouchName)};
  return ids;
}

}  // namespace gameplay
