/*
 * Turns source triangles into Detour tile blocks with Recast. BakeNavTiles checks settings and
 * bounds, divides the ground plane into a grid and asks one TileBaker for each cell in turn. The
 * baker converts the settings to voxel units once, then runs every tile through the same chain:
 * heightfield, compact heightfield, regions, contours, polygons, detail mesh, Detour data. Finally
 * the tile and polygon counts are checked against the bits of a polygon reference. A tile that
 * fails is logged and left out, while bad input or too many bits refuses the whole bake.
 */
#include "engine/nav/nav_bake.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/log.h"

namespace engine {
namespace {

bool FiniteVec(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

constexpr const char* kLog = "NavMeshSurface";
// Tiles and polygons of a tile share the 22 bits of a polygon reference
// that the salt leaves.
constexpr int kReferenceBits = 22;
// At most 16384 tiles, which still leaves 8 bits, or 256 polygons per tile, when the grid is that
// large.
constexpr int kMaxTileBits = 14;
// Detour's own limit; its tile builder rejects polygons with more vertices.
constexpr int kVertsPerPoly = 6;
// Detour's default query filter passes only polygons with at least one matching flag, so walkable
// ones need a bit that is not zero.
constexpr unsigned short kWalkableFlag = 1;

// Recast objects must go back through Recast's own free functions. These deleters let unique_ptr
// do so on each early return in Bake.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

bool Finite(float v) {
  return std::isfinite(v);
}

// The finite checks catch infinity, which would pass the lower bounds. The minimum cell size keeps
// later divisions away from zero, and a slope of 90 degrees is excluded.
bool Valid(const NavBakeSettings& s) {
  return Finite(s.agentRadius) && Finite(s.agentHeight) && Finite(s.maxSlope) &&
         Finite(s.stepHeight) && Finite(s.cellSize) && s.agentRadius >= 0.0f &&
         s.agentHeight > 0.0f && s.maxSlope >= 0.0f && s.maxSlope < 90.0f && s.stepHeight >= 0.0f &&
         s.cellSize >= 0.01f && s.tileSize >= 16 && s.tileSize <= 1024;
}

// Smallest number of bits that can count v items: 1 gives 0, 25 gives 5 because 32 is the next
// power of two. Meant for v up to 2^30, beyond which the shift would overflow.
int Log2Ceil(int v) {
  int bits = 0;
  while ((1 << bits) < v) ++bits;
  return bits;
}

// One tile's triangles and their areas, flattened for Recast.
struct TileInput {
  // Three vertex indices per triangle, pointing into the baker's full vertex array, with one area
  // entry per triangle below.
  std::vector<int> tris;
  std::vector<unsigned char> areas;
};

// Holds what all tiles share: the flattened vertices, the triangle bounds and the Recast
// configuration. It refers to the geometry without copying it, so the geometry must outlive the
// baker.
class TileBaker {
 public:
  TileBaker(const NavSourceGeometry& geometry, const NavBakeSettings& s, const float* origin,
            float minY, float maxY)
      : geometry_(geometry), origin_{origin[0], origin[1], origin[2]}, minY_(minY), maxY_(maxY) {
    verts_.reserve(geometry.vertices.size() * 3);
    for (const Vec3& v : geometry.vertices) {
      verts_.push_back(v.x);
      verts_.push_back(v.y);
      verts_.push_back(v.z);
    }
    cfg_.cs = s.cellSize;
    cfg_.ch = s.cellSize * 0.5f;
    cfg_.walkableSlopeAngle = s.maxSlope;
    // Height rounds up and climb rounds down, so the voxel version is never more generous than the
    // settings beyond the small tolerance. With the defaults ch is 1/12 m: height 2 m becomes 24
    // voxels, and a 0.4 m step becomes 4, or 0.33 m.
    cfg_.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg_.ch));
    cfg_.walkableClimb = static_cast<int>(std::floor(s.stepHeight / cfg_.ch + 1e-4f));
    // The 1e-4 absorbs float error: 0.5 m over 1/6 m cells should be 3, but a quotient a hair
    // above it would round up to 4. The climb line adds the same amount because it rounds down.
    cfg_.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg_.cs - 1e-4f));
    cfg_.maxEdgeLen = static_cast<int>(12.0f / cfg_.cs);
    cfg_.maxSimplificationError = 1.3f;
    // Areas are in cells. With 1/6 m cells, isolated regions under 64 cells (about 1.8 square
    // metres) are dropped, and those under 400 (about 11) are merged into neighbours where
    // possible.
    cfg_.minRegionArea = 8 * 8;
    cfg_.mergeRegionArea = 20 * 20;
    cfg_.maxVertsPerPoly = kVertsPerPoly;
    cfg_.tileSize = s.tileSize;
    // Each tile is voxelised with a margin, so erosion and regions at its edge take the
    // neighbouring geometry into account and adjacent tiles line up. By default that is 3 + 3 = 6
    // cells, making the grid 128 + 12 = 140 wide.
    cfg_.borderSize = cfg_.walkableRadius + 3;
    cfg_.width = cfg_.tileSize + cfg_.borderSize * 2;
    cfg_.height = cfg_.tileSize + cfg_.borderSize * 2;
    cfg_.detailSampleDist = cfg_.cs * 6.0f;
    cfg_.detailSampleMaxError = cfg_.ch;
    settings_ = s;
    // Each triangle's box on the ground plane, to pick a tile's triangles.
    const int count = geometry.triangleCount();
    triMin_.resize(static_cast<std::size_t>(count));
    triMax_.resize(static_cast<std::size_t>(count));
    for (int t = 0; t < count; ++t) {
      const Vec3& a = geometry.vertices[static_cast<std::size_t>(geometry.indices[t * 3])];
      const Vec3& b = geometry.vertices[static_cast<std::size_t>(geometry.indices[t * 3 + 1])];
      const Vec3& c = geometry.vertices[static_cast<std::size_t>(geometry.indices[t * 3 + 2])];
      triMin_[static_cast<std::size_t>(t)] = glm::min(a, glm::min(b, c));
      triMax_[static_cast<std::size_t>(t)] = glm::max(a, glm::max(b, c));
    }
  }

  float tileWorldSize() const { return cfg_.cs * static_cast<float>(cfg_.tileSize); }

  // The tile's Detour block; empty when nothing in it is walkable or the
  // build failed (logged).
  std::vector<unsigned char> Bake(int tx, int tz, int& polyCount) {
    // Stays 0 on every early return and is set only once the block exists.
    polyCount = 0;
    const float size = tileWorldSize();
    const float border = static_cast<float>(cfg_.borderSize) * cfg_.cs;
    rcConfig cfg = cfg_;
    // The margin widens the box on both sides: with the defaults, tile 1 covers 21.3 to 42.7 m
    // from the origin and is voxelised from 20.3 to 43.7 m.
    cfg.bmin[0] = origin_[0] + static_cast<float>(tx) * size - border;
    cfg.bmin[1] = minY_;
    cfg.bmin[2] = origin_[2] + static_cast<float>(tz) * size - border;
    cfg.bmax[0] = origin_[0] + static_cast<float>(tx + 1) * size + border;
    cfg.bmax[1] = maxY_;
    cfg.bmax[2] = origin_[2] + static_cast<float>(tz + 1) * size + border;

    TileInput input;
    for (std::size_t t = 0; t < triMin_.size(); ++t) {
      // Only x and z are compared, since a tile spans the full height. A triangle crossing several
      // tiles is taken by each of them, and Recast clips it to the grid.
      if (triMax_[t].x < cfg.bmin[0] || triMin_[t].x > cfg.bmax[0] || triMax_[t].z < cfg.bmin[2] ||
          triMin_[t].z > cfg.bmax[2]) {
        continue;
      }
      for (int k = 0; k < 3; ++k) input.tris.push_back(geometry_.indices[t * 3 + static_cast<std::size_t>(k)]);
    }
    const int ntris = static_cast<int>(input.tris.size() / 3);
    if (ntris == 0) return {};
    // Zero is Recast's null area. The marking step below sets only triangles within the slope
    // limit, so steep ones keep 0 but are still rasterised and act as obstacles.
    input.areas.assign(static_cast<std::size_t>(ntris), 0);

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx_, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
      return Failed(tx, tz, "heightfield");
    }
    const int nverts = static_cast<int>(geometry_.vertices.size());
    rcMarkWalkableTriangles(&ctx_, cfg.walkableSlopeAngle, verts_.data(), nverts, input.tris.data(),
                            ntris, input.areas.data());
    if (!rcRasterizeTriangles(&ctx_, verts_.data(), nverts, input.tris.data(), input.areas.data(),
                              ntris, *solid, cfg.walkableClimb)) {
      return Failed(tx, tz, "rasterise");
    }
    // This filter comes first because it can make spans walkable again; the ledge and headroom
    // filters must then judge those spans too.
    rcFilterLowHangingWalkableObstacles(&ctx_, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx_, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid,
                                           *chf)) {
      return Failed(tx, tz, "compact heightfield");
    }
    // The compact form replaces the heightfield, so its memory is released before the remaining
    // steps. The compact one is needed until the detail mesh is built.
    solid.reset();
    // Pulls the walkable area back from walls and edges by the agent's radius, so paths can treat
    // the agent as a point. It has to precede the distance field and regions, which are built from
    // the reduced area.
    if (!rcErodeWalkableArea(&ctx_, cfg.walkableRadius, *chf)) return Failed(tx, tz, "erode");
    if (!rcBuildDistanceField(&ctx_, *chf)) return Failed(tx, tz, "distance field");
    if (!rcBuildRegions(&ctx_, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
      return Failed(tx, tz, "regions");
    }
    std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx_, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen,
                                      *contours)) {
      return Failed(tx, tz, "contours");
    }
    // No contours means nothing walkable is left, which is a normal outcome and not logged as a
    // failure.
    if (contours->nconts == 0) return {};
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx_, *contours, cfg.maxVertsPerPoly, *mesh)) {
      return Failed(tx, tz, "polygons");
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx_, *mesh, *chf, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
      return Failed(tx, tz, "detail");
    }
    // Polygon vertices are 16-bit indices and 0xffff marks an unused slot, so a mesh that large
    // cannot be stored.
    if (mesh->npolys == 0 || mesh->nverts >= 0xffff) {
      if (mesh->nverts >= 0xffff) return Failed(tx, tz, "too many vertices");
      return {};
    }
    for (int i = 0; i < mesh->npolys; ++i) {
      mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params;
    // Clears the fields not set below, such as the off-mesh connections, so Detour reads them as
    // absent.
    std::memset(&params, 0, sizeof(params));
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, unlike the voxel counts of the same names in cfg.
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.stepHeight;
    params.tileX = tx;
    // Detour's second tile coordinate runs along world z.
    params.tileY = tz;
    params.tileLayer = 0;
    // The mesh's bounds, not cfg's: Recast has already taken the margin off them, and Detour needs
    // the tile's true extent.
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Failed(tx, tz, "tile data");
    // Detour allocated the buffer, so it is copied into a vector and returned with dtFree.
    std::vector<unsigned char> block(data, data + dataSize);
    dtFree(data);
    polyCount = mesh->npolys;
    return block;
  }

 private:
  // Gives the same empty block as a tile with nothing walkable, so the warning is the only sign
  // that sets the two apart. The other tiles still bake.
  std::vector<unsigned char> Failed(int tx, int tz, const char* step) {
    Log::Warning(kLog, "tile {},{} left out: its {} step failed", tx, tz, step);
    return {};
  }

  const NavSourceGeometry& geometry_;
  std::vector<float> verts_;
  std::vector<Vec3> triMin_;
  std::vector<Vec3> triMax_;
  float origin_[3];
  float minY_;
  float maxY_;
  rcConfig cfg_{};
  NavBakeSettings settings_;
  // False turns off Recast's own logging and timers.
  rcContext ctx_{false};
};

}  // namespace

std::optional<NavBakeResult> BakeNavTiles(const NavSourceGeometry& geometry,
                                          const NavBakeSettings& settings) {
  if (!Valid(settings)) {
    Log::Error(kLog, "bake refused: bad settings (radius {}, height {}, slope {}, step {}, cell {}, tile {})",
               settings.agentRadius, settings.agentHeight, settings.maxSlope, settings.stepHeight,
               settings.cellSize, settings.tileSize);
    return std::nullopt;
  }
  NavBakeResult result;
  result.agentRadius = settings.agentRadius;
  result.agentHeight = settings.agentHeight;
  result.stepHeight = settings.stepHeight;
  result.tileWorldSize = settings.cellSize * static_cast<float>(settings.tileSize);
  // Returns a result without tiles, not nullopt, so callers can tell an empty course from a
  // refused one.
  if (geometry.empty()) {
    Log::Warning(kLog, "nothing to bake: no static collider on the layer mask");
    return result;
  }
  const Bounds bounds = geometry.bounds();
  const Vec3 lo = bounds.min();
  const Vec3 hi = bounds.max();
  if (!FiniteVec(lo) || !FiniteVec(hi)) {
    Log::Error(kLog, "bake refused: the geometry is not finite");
    return std::nullopt;
  }
  // Counted in float, so a huge extent is refused below before the casts to int could overflow. A
  // 100 m side with 21.3 m tiles gives 4.7, rounded up to 5.
  const float tilesX = std::ceil((hi.x - lo.x) / result.tileWorldSize);
  const float tilesZ = std::ceil((hi.z - lo.z) / result.tileWorldSize);
  const float tileCount = std::max(1.0f, tilesX) * std::max(1.0f, tilesZ);
  if (tileCount > static_cast<float>(1 << kMaxTileBits)) {
    Log::Error(kLog, "bake refused: {:.0f} x {:.0f} m needs {:.0f} tiles, at most {}", hi.x - lo.x,
               hi.z - lo.z, tileCount, 1 << kMaxTileBits);
    return std::nullopt;
  }
  // Geometry with no extent along an axis still gets one tile.
  const int nx = std::max(1, static_cast<int>(tilesX));
  const int nz = std::max(1, static_cast<int>(tilesZ));
  result.origin = lo;
  const float origin[3] = {lo.x, lo.y, lo.z};
  // A little room above and below so that flat ground is not cut off.
  TileBaker baker(geometry, settings, origin, lo.y - 1.0f, hi.y + 1.0f);
  int maxPolys = 1;
  for (int z = 0; z < nz; ++z) {
    for (int x = 0; x < nx; ++x) {
      int polys = 0;
      std::vector<unsigned char> block = baker.Bake(x, z, polys);
      // Skipped cells leave gaps in the list, which is why each stored tile carries its own x and
      // z.
      if (block.empty()) continue;
      maxPolys = std::max(maxPolys, polys);
      result.tiles.push_back(NavTileData{x, z, std::move(block)});
    }
  }
  // Bits are reserved for the whole grid, including empty cells: 5 x 5 = 25 tiles take 5 bits and
  // leave 17 for polygons. With 14 tile bits, a tile of 300 polygons needs 9 more, and 23 is
  // refused.
  const int tileBits = Log2Ceil(nx * nz);
  const int polyBits = Log2Ceil(maxPolys);
  if (tileBits + polyBits > kReferenceBits) {
    Log::Error(kLog, "bake refused: {} tiles of up to {} polygons do not fit; use larger cells",
               nx * nz, maxPolys);
    return std::nullopt;
  }
  // Both limits are rounded up to powers of two, so 25 tiles are reported as 32.
  result.maxTiles = 1 << tileBits;
  result.maxPolysPerTile = 1 << polyBits;
  return result;
}

}  // namespace engine
