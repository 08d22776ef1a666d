#pragma once
// The round's wave launcher: a wave moves only along z, from the start point
// to the end point's z in (track length / speed) seconds; after the special
// triple the count starts again at 0 with a fresh interval, so twenty single
// waves come before each triple (launches 21, 42, ...).

#include "games/tsunami/gts_wave_launcher.h"

namespace tsunami {

class GTS_TsunamiManager : public GTS_WaveLauncher {
 public:
  static GTS_TsunamiManager* Instance();

  void Awake() override;
  void OnDestroy() override;

 protected:
  engine::Tween Travel(GTS_Tsunami& wave) override;
  void AfterTriple() override;
};

}  // namespace tsunami
