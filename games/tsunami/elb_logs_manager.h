#pragma once
// The log launcher of escape the logs: a log moves its whole position in a
// straight line from the start point to the end point in (distance / speed)
// seconds; after the special triple the interval is drawn anew and the count
// stays at -1, so twenty-one single logs come before the next triple (the
// second triple is 22 launches after the first).

#include "games/tsunami/gts_wave_launcher.h"

namespace tsunami {

class ELB_LogsManager : public GTS_WaveLauncher {
 public:
  static ELB_LogsManager* Instance();

  void Awake() override;
  void OnDestroy() override;

 protected:
  engine::Tween Travel(GTS_Tsunami& wave) override;
  void AfterTriple() override;
};

}  // namespace tsunami
