#pragma once
// Holds a font and its rich-text font asset by name so that a scene keeps
// them available at run time. No behaviour.

#include <string>

#include "engine/core/component.h"

namespace frame {

class FontHolder : public engine::Component {
 public:
  std::string m_font;
  std::string m_fontAsset;
};

}  // namespace frame
