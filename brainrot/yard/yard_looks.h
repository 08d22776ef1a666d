#pragma once
// Placeholder looks that scenes built in code share: materials of one colour
// each, named in a data file ("#RRGGBB"; a bad colour is logged with the file
// and the name, and white is used), and a world label that turns to the
// camera.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/world_text.h"

namespace brainrot {

void RegisterColourMaterials(engine::Runtime& runtime,
                             const std::map<std::string, std::string>& materials,
                             std::string_view file);
// A label at the point, under a billboard (the text turned about so that it
// reads left to right).
engine::WorldText& AddBillboardLabel(engine::Runtime& runtime, const std::string& text,
                                     const engine::Vec3& at, const engine::Color& color,
                                     int fontSize);

}  // namespace brainrot
