#pragma once
// Bakes walkable tiles from source triangles (Recast). The result is plain
// data: each tile is the byte block Detour reads, so no navigation library
// type leaves the .cpp.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/nav/nav_source_geometry.h"

namespace engine {

// What may walk where, in metres and degrees.
struct NavBakeSettings {
  float agentRadius = 0.5f;   // clearance kept from walls and edges
  float agentHeight = 2.0f;   // headroom needed
  float maxSlope = 45.0f;     // steepest walkable surface, degrees
  float stepHeight = 0.4f;    // highest ledge walked up or down
  float cellSize = 1.0f / 6.0f;  // voxel width; the height step is half of it
  int tileSize = 128;         // cells along one side of a tile
  bool operator==(const NavBakeSettings&) const = default;
};

struct NavTileData {
  int x = 0;
  int z = 0;
  std::vector<unsigned char> data;  // Detour's tile block
};

struct NavBakeResult {
  Vec3 origin{0.0f};        // the corner of tile (0, 0)
  float tileWorldSize = 0;  // metres along one side of a tile
  int maxTiles = 0;
  int maxPolysPerTile = 0;
  float agentRadius = 0;
  float agentHeight = 0;
  float stepHeight = 0;
  std::vector<NavTileData> tiles;  // only tiles with walkable polygons
};

// Bakes the geometry; none when the settings or the geometry cannot make a
// mesh (a line names the reason). An empty result (no tile) means nothing
// in the geometry is walkable.
std::optional<NavBakeResult> BakeNavTiles(const NavSourceGeometry& geometry,
                                          const NavBakeSettings& settings);

}  // namespace engine
