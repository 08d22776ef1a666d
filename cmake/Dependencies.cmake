# Every dependency is a Debian package installed by scripts/setup.sh.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Bullet REQUIRED)
# zlib compresses the saved voxel terrain edits (engine/terrain).
find_package(ZLIB REQUIRED)
# The window front-end (engine/window): SDL2 for the window and its OpenGL
# context, FreeType for text, libpng for screenshots. OpenGL itself is only
# headers: its functions are looked up through SDL at run time.
find_package(SDL2 REQUIRED)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_path(HUB_GL_INCLUDE_DIR GL/glcorearb.h REQUIRED)
# Navigation (engine/nav): Recast builds the walkable mesh, Detour queries it
# and DetourCrowd moves the agents. The package has no CMake config file.
find_path(HUB_RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(HUB_RECAST_LIBRARY Recast REQUIRED)
find_library(HUB_DETOUR_LIBRARY Detour REQUIRED)
find_library(HUB_DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
if(HUB_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The include check (scripts/check_includes.py) and its tests.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()
if(HUB_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Bullet's Debian package ships only the classic Find module variables.
if(NOT TARGET hub::bullet)
  add_library(hub::bullet INTERFACE IMPORTED)
  target_include_directories(hub::bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
  target_link_libraries(hub::bullet INTERFACE ${BULLET_LIBRARIES})
endif()

# SDL2's package config names its target differently across versions.
if(NOT TARGET hub::sdl2)
  add_library(hub::sdl2 INTERFACE IMPORTED)
  if(TARGET SDL2::SDL2)
    target_link_libraries(hub::sdl2 INTERFACE SDL2::SDL2)
  else()
    target_include_directories(hub::sdl2 SYSTEM INTERFACE ${SDL2_INCLUDE_DIRS})
    target_link_libraries(hub::sdl2 INTERFACE ${SDL2_LIBRARIES})
  endif()
endif()
if(NOT TARGET hub::gl_headers)
  add_library(hub::gl_headers INTERFACE IMPORTED)
  target_include_directories(hub::gl_headers SYSTEM INTERFACE ${HUB_GL_INCLUDE_DIR})
endif()

# One target for the three navigation libraries; only engine/nav includes
# their headers (the engine links it privately, see engine/CMakeLists.txt).
if(NOT TARGET hub::recast)
  add_library(hub::recast INTERFACE IMPORTED)
  target_include_directories(hub::recast SYSTEM INTERFACE ${HUB_RECAST_INCLUDE_DIR})
  target_link_libraries(hub::recast INTERFACE
      ${HUB_DETOUR_CROWD_LIBRARY} ${HUB_DETOUR_LIBRARY} ${HUB_RECAST_LIBRARY})
endif()
