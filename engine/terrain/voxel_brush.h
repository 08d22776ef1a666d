#pragma once
// Brush edits of a voxel grid. `size` is the brush's full extent in metres
// (a sphere of size 4 reaches 2 from its centre). `opacity` (0..100) is
// the edge's hardness: the brush acts fully within opacity % of its
// half-size from the centre and fades linearly to nothing over the rest,
// so 100 is a hard edge. Where it acts with weight w:
//   dig     the density falls to at most 1 - 4w (air where w >= 0.5), so one
//           dig of size 4 at opacity 50 opens a clean hole 3.5 across;
//           samples it touches take the edit's texture, so the fresh walls
//           show it;
//   add     the mirror of dig: the density rises to at least 4w - 1;
//   paint   the texture changes where w >= 0.5, the shape does not;
//   reset   the density moves back toward the initial shape's by min(1, 2w)
//           (all the way where w >= 0.5), as does the texture.
// Brushes: a sphere, the lower half of a sphere (a bowl below the centre)
// and a rounded cube (|x|^4 + |y|^4 + |z|^4 = r^4).

#include <functional>
#include <optional>

#include "engine/math/math.h"
#include "engine/terrain/voxel_grid.h"
#include "engine/terrain/voxel_shape.h"

namespace engine {

enum class VoxelBrush { Sphere = 0, HalfSphere = 1, RoundedCube = 2, Stalagmite = 3, Custom = 4 };
enum class VoxelAction { Dig = 0, Add = 1, Paint = 2, PaintHoles = 3, Reset = 4, Smooth = 5 };

// The brushes and actions edits can use (the others are refused).
bool IsSupported(VoxelBrush brush);
bool IsSupported(VoxelAction action);

struct VoxelEdit {
  Vec3 position{0.0f};  // in the grid's space: sample s lies at s * voxelSize
  VoxelBrush brush = VoxelBrush::Sphere;
  VoxelAction action = VoxelAction::Dig;
  int texture = 0;
  float opacity = 100.0f;
  float size = 1.0f;
};

// The samples an edit changed, as an inclusive box of sample indices.
struct VoxelSampleBox {
  glm::ivec3 min{0};
  glm::ivec3 max{0};
};

// Applies the edit to what of it lies inside the grid; nullopt when no
// sample changed. `initial` gives the shape a reset goes back to. When
// `include` is given, only the chunks it accepts (by index) are edited (a
// reset skips the chunks that were never changed).
std::optional<VoxelSampleBox> ApplyVoxelEdit(VoxelGrid& grid, const VoxelShapeSampler& initial,
                                             float voxelSize, const VoxelEdit& edit,
                                             const std::function<bool(int)>& include = {});

}  // namespace engine
