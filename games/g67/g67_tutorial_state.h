#pragma once
// The 67 tutorial's saved step and progress counter, and its step texts.
// Created with the scene; reads both numbers from the save store when it is
// created. SetStep and SetProgress store the value and save it at once.

#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace g67 {

struct G67_StepTutorData {
  std::string content;  // the hint the notice manager shows for the step
  int amount = 0;
  bool operator==(const G67_StepTutorData&) const = default;
};

class G67_TutorialState : public engine::SingletonComponent<G67_TutorialState> {
 public:
  static constexpr int GoShop = 0;
  static constexpr int UpgradeSpeed = 1;
  static constexpr int UpgradeHeal = 2;
  static constexpr int UpgradeDollarReward = 3;

  static int CurrentStep() { return currentStep_; }
  static int Progress() { return progress_; }
  static void SetStep(int step);
  static void SetProgress(int progress);
  static void ResetStatics();

  // Scene data: one record per step, in step order.
  std::vector<G67_StepTutorData> stepTutorData;

 protected:
  void OnSingletonAwake() override;

 private:
  static inline int currentStep_ = 0;
  static inline int progress_ = 0;
};

}  // namespace g67
