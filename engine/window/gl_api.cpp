/*
 * Defines the table's function pointers as null and fills them from the current context, stopping
 * at the first missing symbol.
 */
#include "engine/window/gl_api.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace engine::gl {

#define HUB_GL_DEFINE(type, name, symbol) type name = nullptr;
HUB_GL_FUNCTIONS(HUB_GL_DEFINE)
#undef HUB_GL_DEFINE

bool Load() {
// An early return leaves the pointers of later rows as they were, null on a first load.
#define HUB_GL_LOAD(type, name, symbol)                                              \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#symbol));                     \
  if (!name) {                                                                       \
    Log::Error("window", "OpenGL function {} is missing from the context", #symbol); \
    return false;                                                                    \
  }
  HUB_GL_FUNCTIONS(HUB_GL_LOAD)
#undef HUB_GL_LOAD
  return true;
}

}  // namespace engine::gl
