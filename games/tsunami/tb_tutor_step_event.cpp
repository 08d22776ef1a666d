/*
 * Raises the event to its listeners, then passes the step.
 */
#include "games/tsunami/tb_tutor_step_event.h"

namespace tsunami {

void TB_TutorStepEvent::OnBegin() {
  m_event.Raise();
  Finish(true, 0);
}

}  // namespace tsunami
