#pragma once
// The terrain test course: a diggable block of voxel ground 64 x 16 x 64 m
// (grass on top, earth, stone below 6 m), with a player on it on the
// keyboard (arrows or WASD, space jumps) and the on-screen controls, a
// follow camera turned by dragging the right half of the screen, and the
// digging of terrain_course_digger.h: E digs where the camera aims, R resets
// the ground, P saves the digging, which comes back when the course is
// loaded again. Labels on screen say so.

#include <string_view>

#include "engine/math/math.h"

namespace tmpl {

inline constexpr std::string_view kTerrainCourseSceneName = "TerrainTestCourse";
inline constexpr int kTerrainCourseBuildIndex = 103;
inline constexpr int kTerrainLayer = 10;
inline constexpr const char* kTerrainLayerName = "Terrain";
inline constexpr std::string_view kTerrainCoursePersistenceId = "TerrainTestCourse";
// Where the player starts: on the block's top, facing +z.
inline constexpr engine::Vec3 kTerrainCourseStart{32.0f, 16.1f, 16.0f};

void RegisterTerrainCourseScene();

}  // namespace tmpl
