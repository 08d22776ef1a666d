#pragma once
// Compiling and linking GLSL programs. Attribute locations are bound by name
// before linking so that vertex layouts can be set up without looking them up.

#include <initializer_list>
#include <utility>

#include "engine/window/gl_api.h"

namespace engine {

// 0 (with the compiler's log written as an error) when either stage fails.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource,
                    std::initializer_list<std::pair<GLuint, const char*>> attributes);

}  // namespace engine
