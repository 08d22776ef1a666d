// The revive offer on the R key: the popup opens over the controls with its
// 5-second countdown. Reviving (the rewarded advertisement) leaves the
// player where it stands; declining or letting the countdown run out puts
// it back at its last checkpoint (`game revive respawn checkpoint=<i>`).

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "frame/trace/game_trace.h"
#include "gameplay/course/course_build.h"
#include "gameplay/revive/pelmo_revive_popup.h"
#include "gameplay/revive/revive_popup_layout.h"

namespace gameplay {
namespace {

class ReviveKey : public engine::Component {
 public:
  void Update() override {
    Pelmo_RevivePopup* p = popup.Get();
    if (p && !p->isShow && engine::Input::GetKeyDown(engine::KeyCode::R)) p->Show();
  }
  engine::Ref<Pelmo_RevivePopup> popup;
};

}  // namespace

void BuildCourseRevive(CourseBuild& build) {
  Pelmo_RevivePopup& popup = BuildRevivePopup(build.popups);
  build.ui.uis.emplace_back(&popup);
  tmpl::Parkour_CheckpointManager* manager = &build.checkpoints;
  const engine::Ref<tmpl::Parkour_CheckpointManager> checkpoints(manager);
  popup.SetCallbacks({}, [checkpoints] {
    tmpl::Parkour_CheckpointManager* m = checkpoints.Get();
    if (!m) return;
    const int index = m->PlayerCheckpointIndex();
    m->MovePlayerToCheckpoint(index);
    frame::GameTrace::WriteFormat("revive", "respawn checkpoint={}", index);
  });
  build.runtime.CreateGameObject("ReviveKey").AddComponent<ReviveKey>().popup =
      engine::Ref<Pelmo_RevivePopup>(&popup);
  build.help.AddLine("R: revive offer (5 s)");
}

}  // namespace gameplay
