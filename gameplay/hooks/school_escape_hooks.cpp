/*
 * Stores the lent checkpoint manager and registers Clear as the run reset, so a manager is not
 * carried over between runs.
 */
#include "gameplay/hooks/school_escape_hooks.h"

#include "engine/core/run_statics.h"

namespace gameplay {

namespace {
const engine::RunStaticsReset kRunReset{"SchoolEscapeSlot", &SchoolEscapeSlot::Clear};
}  // namespace

void SchoolEscapeSlot::Fill(tmpl::Parkour_CheckpointManager* manager) {
  cpManager_ = engine::Ref<tmpl::Parkour_CheckpointManager>(manager);
}

void SchoolEscapeSlot::Clear() { cpManager_.Reset(); }

}  // namespace gameplay
