#pragma once
// The simple boot object of builds without remote configuration and
// advertisements: the same loading bar over the saved loading time and the
// same held load of the home scene (build index 1), nothing else. It counts
// no launch, sets neither LoadCompleted nor InitAds, and is no singleton.

#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace frame {

class F_Init : public engine::Component {
 public:
  engine::Ref<engine::GameObject> loadingCanvas;
  engine::Ref<engine::Image> process;

  void Awake() override;
  void Start() override;

  bool readyToActivate() const { return readyToActivate_; }

 private:
  engine::Routine HomeSceneRoutine(int buildIndex);
  engine::Routine LoadingRoutine();
  void TweenBar(float to, float seconds, bool linear);

  bool readyToActivate_ = false;
};

}  // namespace frame
