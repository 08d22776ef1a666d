#pragma once
// The dig game's default tool bar text (item ids joined by the tool bar's
// separator). The dig game's data controller sets it when it is first used;
// the save store returns it while no tool bar text is saved. Empty until set.

#include <string>
#include <utility>

namespace frame {

class DigDefaults {
 public:
  static const std::string& ToolDefault() { return toolDefault_; }
  static void SetToolDefault(std::string text) { toolDefault_ = std::move(text); }

 private:
  static inline std::string toolDefault_;
};

}  // namespace frame
