/*
 * Owns the Detour mesh, query and crowd and drives the registered agents through them. SetMesh
 * builds a complete Detour from a bake, swaps it in, starts a new crowd and then tells each agent
 * to join it; ClearMesh swaps in an empty one. Once a frame the hook runs Step, which lets agents
 * prepare, updates the crowd and lets them read their positions back. Handles are crowd slot
 * numbers and hold only for the crowd that gave them, so they are set to -1 before a swap. detour_
 * itself is never null; its mesh or crowd may be.
 */
#include "engine/nav/nav_mesh_world.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"

namespace engine {
namespace {

constexpr const char* kLog = "NavMesh";
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 256;
constexpr unsigned short kWalkableFlag = 1;
// The mesh has one area, "Walkable", bit 0 of an area mask.
constexpr int kWalkableAreaBit = 1;

struct NavMeshDeleter {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

// Relies on x, y and z lying next to each other as floats. The pointer is good only as long as v
// lives.
const float* F(const Vec3& v) {
  return &v.x;
}
Vec3 V(const float* p) {
  return Vec3(p[0], p[1], p[2]);
}

bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

unsigned char UpdateFlags(const NavCrowdParams& params) {
  unsigned char flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_SEPARATION;
  if (params.avoidance) flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  return flags;
}

}  // namespace

// Everything tied to one bake, replaced as a whole. Members are destroyed in reverse order, so
// crowd and query go before the mesh they use, and the mesh before the tile blocks; keep the order
// of declaration.
struct NavMeshWorld::Detour {
  NavBakeResult baked;  // owns the tile blocks the mesh points into
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  dtQueryFilter filter;

  Detour() {
    filter.setIncludeFlags(kWalkableFlag);
    filter.setExcludeFlags(0);
  }

  // The path polygons from start to the goal polygon and the end point: the
  // goal itself, or on a partial path the nearest point of the last polygon.
  NavMeshPathStatus FindPolys(dtPolyRef startRef, const Vec3& start, dtPolyRef goalRef,
                              const Vec3& goal, dtPolyRef* polys, int& count, Vec3& end) const {
    count = 0;
    const dtStatus status =
        query->findPath(startRef, goalRef, F(start), F(goal), &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return NavMeshPathStatus::PathInvalid;
    end = goal;
    // The second test also catches a corridor longer than kMaxPathPolys: findPath cuts it and
    // still succeeds, but its last polygon is not the goal.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != goalRef;
    if (partial) {
      float closest[3];
      if (dtStatusSucceed(query->closestPointOnPoly(polys[count - 1], F(goal), closest, nullptr))) {
        end = V(closest);
      }
    }
    return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  }

  std::vector<Vec3> Corners(const Vec3& start, const Vec3& end, const dtPolyRef* polys,
                            int count) const {
    float points[kMaxCorners * 3];
    // Stays 0 when the call refuses its input, which gives an empty list. Otherwise the first
    // corner is the start, and at most kMaxCorners come back.
    int n = 0;
    query->findStraightPath(F(start), F(end), polys, count, points, nullptr, nullptr, &n,
                            kMaxCorners, 0);
    std::vector<Vec3> corners;
    corners.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) corners.push_back(V(points + i * 3));
    return corners;
  }

  // Searches a box around point, not a sphere. Detour reports success with ref 0 when the box
  // holds no polygon, and nearest is then not usable, so both are tested.
  bool Nearest(const Vec3& point, const Vec3& halfExtents, dtPolyRef& ref, Vec3& at) const {
    float nearest[3];
    ref = 0;
    if (dtStatusFailed(query->findNearestPoly(F(point), F(halfExtents), &filter, &ref, nearest)) ||
        ref == 0) {
      return false;
    }
    at = V(nearest);
    return true;
  }
};

// The hook holds this, so the destructor must remove it before the object goes.
NavMeshWorld::NavMeshWorld(Runtime& runtime) : runtime_(runtime), detour_(std::make_unique<Detour>()) {
  hook_ = runtime_.AddHook(FramePhase::AfterUpdate, [this] { Step(Time::deltaTime()); });
}

NavMeshWorld::~NavMeshWorld() {
  runtime_.RemoveHook(hook_);
}

NavMeshWorld* NavMeshWorld::Find() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->FindService<NavMeshWorld>() : nullptr;
}

bool NavMeshWorld::HasMesh() const {
  return detour_->mesh != nullptr;
}

// The old mesh goes in any case: an empty bake or tiles that fail to load leave no mesh, and
// agents then get OnMeshCleared instead of OnMeshReplaced.
void NavMeshWorld::SetMesh(NavBakeResult baked, const void* owner) {
  auto fresh = std::make_unique<Detour>();
  // The mesh keeps pointers into these blocks, so the result gets its final owner before any tile
  // is added.
  fresh->baked = std::move(baked);
  if (!fresh->baked.tiles.empty()) {
    dtNavMeshParams params{};
    dtVcopy(params.orig, F(fresh->baked.origin));
    params.tileWidth = fresh->baked.tileWorldSize;
    params.tileHeight = fresh->baked.tileWorldSize;
    params.maxTiles = fresh->baked.maxTiles;
    params.maxPolys = fresh->baked.maxPolysPerTile;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
    bool ok = mesh && dtStatusSucceed(mesh->init(&params));
    for (NavTileData& tile : fresh->baked.tiles) {
      if (!ok) break;
      // The blocks stay owned by the result: no free flag.
      ok = dtStatusSucceed(mesh->addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0,
                                         nullptr));
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    ok = ok && query && dtStatusSucceed(query->init(mesh.get(), kQueryNodes));
    if (ok) {
      fresh->mesh = std::move(mesh);
      fresh->query = std::move(query);
    } else {
      Log::Error(kLog, "the baked tiles did not load; no nav mesh");
    }
  }
  // Agents leave the old crowd before the mesh it walks on goes.
  for (NavMeshAgent* agent : agents_) agent->crowdHandle() = -1;
  // Frees the old crowd, query, mesh and blocks together. No removeAgent is needed for the handles
  // just reset, since their crowd goes here.
  detour_ = std::move(fresh);
  owner_ = owner;
  ++meshVersion_;
  // Must come before the loop below, because OnMeshReplaced joins the new crowd at once.
  RebuildCrowd();
  const std::vector<NavMeshAgent*> agents = agents_;
  for (NavMeshAgent* agent : agents) {
    if (HasMesh()) {
      agent->OnMeshReplaced(*this);
    } else {
      agent->OnMeshCleared();
    }
  }
}

// Ignored unless owner made the current mesh. When surface A bakes, then B, destroying A finds B
// in owner_ and changes nothing.
void NavMeshWorld::ClearMesh(const void* owner) {
  if (owner != owner_ || !HasMesh()) return;
  for (NavMeshAgent* agent : agents_) agent->crowdHandle() = -1;
  detour_ = std::make_unique<Detour>();
  owner_ = nullptr;
  ++meshVersion_;
  for (NavMeshAgent* agent : agents_) agent->OnMeshCleared();
}

// On failure the mesh stays without a crowd: samples and paths still work, while Join finds no
// crowd and agents stay off it. That is why the methods taking a handle test crowd.
void NavMeshWorld::RebuildCrowd() {
  if (!HasMesh()) return;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
  const float maxRadius = std::max(1.0f, detour_->baked.agentRadius * 2.0f);
  if (!crowd || !crowd->init(kMaxAgents, maxRadius, detour_->mesh.get())) {
    Log::Error(kLog, "the crowd did not start; agents stay where they are");
    return;
  }
  // The crowd has filters of its own; Detour::filter does not reach them. Join picks number 0
  // through queryFilterType.
  crowd->getEditableFilter(0)->setIncludeFlags(kWalkableFlag);
  // Avoidance that samples few velocities: a hundred agents stay cheap.
  dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5f;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  // Looking a second ahead: further, the mesh's edges ahead (which count as
  // walls) slow agents down long before they get there.
  avoidance.horizTime = 1.0f;
  crowd->setObstacleAvoidanceParams(0, &avoidance);
  detour_->crowd = std::move(crowd);
}

std::optional<NavMeshHit> NavMeshWorld::SamplePosition(const Vec3& point, float maxDistance,
                                                       int areaMask) const {
  if (!Finite(point) || !std::isfinite(maxDistance)) {
    Log::Warning(kLog, "SamplePosition refused a point or distance that is not finite");
    return std::nullopt;
  }
  if (!HasMesh() || maxDistance < 0.0f || (areaMask & kWalkableAreaBit) == 0) return std::nullopt;
  dtPolyRef ref = 0;
  Vec3 at;
  if (!detour_->Nearest(point, Vec3(maxDistance), ref, at)) return std::nullopt;
  const float distance = Distance(point, at);
  // The box search reaches past maxDistance at its corners: with 2, a point off by 1.5 on both x
  // and z is found but lies 2.12 away.
  if (distance > maxDistance) return std::nullopt;
  return NavMeshHit{at, distance};
}

NavMeshPathStatus NavMeshWorld::CalculatePath(const Vec3& from, const Vec3& to, int areaMask,
                                              NavMeshPath& path) const {
  path.ClearCorners();
  if (!Finite(from) || !Finite(to)) {
    Log::Warning(kLog, "CalculatePath refused a point that is not finite");
    return NavMeshPathStatus::PathInvalid;
  }
  if (!HasMesh() || (areaMask & kWalkableAreaBit) == 0) return NavMeshPathStatus::PathInvalid;
  // Both ends must lie on the mesh, give or take an agent's size.
  const Vec3 extents(detour_->baked.agentRadius * 2.0f + 0.1f, detour_->baked.agentHeight,
                     detour_->baked.agentRadius * 2.0f + 0.1f);
  dtPolyRef startRef = 0;
  dtPolyRef goalRef = 0;
  Vec3 start;
  Vec3 goal;
  if (!detour_->Nearest(from, extents, startRef, start) ||
      !detour_->Nearest(to, extents, goalRef, goal)) {
    return NavMeshPathStatus::PathInvalid;
  }
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  Vec3 end;
  const NavMeshPathStatus status = detour_->FindPolys(startRef, start, goalRef, goal, polys, count, end);
  if (status == NavMeshPathStatus::PathInvalid) return status;
  path.Set(status, detour_->Corners(start, end, polys, count));
  return status;
}

std::vector<Vec3> NavMeshWorld::Triangles() const {
  std::vector<Vec3> out;
  if (!HasMesh()) return out;
  const dtNavMesh& mesh = *detour_->mesh;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (!tile || !tile->header) continue;
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const dtPoly& poly = tile->polys[i];
      if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
      const dtPolyDetail& detail = tile->detailMeshes[i];
      for (int j = 0; j < detail.triCount; ++j) {
        // Each detail triangle takes four bytes, three vertex numbers and one of edge flags, hence
        // the factor 4.
        const unsigned char* tri = &tile->detailTris[(detail.triBase + static_cast<unsigned>(j)) * 4];
        for (int k = 0; k < 3; ++k) {
          // Numbers below vertCount mean the polygon's own corners, the rest extra detail
          // vertices. With vertCount 4, number 6 is detail vertex vertBase + 2.
          const float* v = tri[k] < poly.vertCount
                               ? &tile->verts[poly.verts[tri[k]] * 3]
                               : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
          out.push_back(V(v));
        }
      }
    }
  }
  return out;
}

int NavMeshWorld::polygonCount() const {
  if (!HasMesh()) return 0;
  int count = 0;
  const dtNavMesh& mesh = *detour_->mesh;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

int NavMeshWorld::crowdSize() const {
  if (!detour_->crowd) return 0;
  int count = 0;
  // getAgentCount() is the capacity, not the number in use, so free slots are counted as 0 by
  // their active flag.
  for (int i = 0; i < detour_->crowd->getAgentCount(); ++i) count += detour_->crowd->getAgent(i)->active;
  return count;
}

void NavMeshWorld::Register(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

// Frees the slot and sets the agent's own handle to -1 through the reference. A second call
// changes nothing.
void NavMeshWorld::Unregister(NavMeshAgent& agent) {
  Leave(agent.crowdHandle());
  std::erase(agents_, &agent);
}

std::optional<Vec3> NavMeshWorld::Join(int& handle, const Vec3& position, const Vec3& halfExtents,
                                       const NavCrowdParams& params) {
  // Set first so each early return leaves the caller off the mesh. A slot already in handle is not
  // freed here.
  handle = -1;
  if (!detour_->crowd || !Finite(position)) return std::nullopt;
  dtPolyRef ref = 0;
  Vec3 at;
  if (!detour_->Nearest(position, halfExtents, ref, at)) return std::nullopt;
  dtCrowdAgentParams p{};
  p.radius = params.radius;
  p.height = params.height;
  p.maxAcceleration = params.acceleration;
  p.maxSpeed = params.maxSpeed;
  p.collisionQueryRange = params.radius * 12.0f;
  p.pathOptimizationRange = params.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = UpdateFlags(params);
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  const int index = detour_->crowd->addAgent(F(at), &p);
  if (index < 0) {
    Log::Warning(kLog, "the crowd is full ({} agents); an agent stays off the mesh", kMaxAgents);
    return std::nullopt;
  }
  handle = index;
  // The crowd projects the point again when it adds an agent, so its own position is returned.
  return V(detour_->crowd->getAgent(index)->npos);
}

void NavMeshWorld::Leave(int& handle) {
  if (handle >= 0 && detour_->crowd) detour_->crowd->removeAgent(handle);
  handle = -1;
}

void NavMeshWorld::SetParams(int handle, const NavCrowdParams& params) {
  if (handle < 0 || !detour_->crowd) return;
  // Starts from the current values so that those not set here, such as separationWeight, are kept.
  dtCrowdAgentParams p = detour_->crowd->getAgent(handle)->params;
  p.radius = params.radius;
  p.height = params.height;
  p.maxAcceleration = params.acceleration;
  p.maxSpeed = params.maxSpeed;
  p.collisionQueryRange = params.radius * 12.0f;
  p.pathOptimizationRange = params.radius * 30.0f;
  p.updateFlags = UpdateFlags(params);
  detour_->crowd->updateAgentParameters(handle, &p);
}

NavMeshPathStatus NavMeshWorld::SetPath(int handle, const Vec3& goal, const Vec3& halfExtents) {
  if (handle < 0 || !detour_->crowd) return NavMeshPathStatus::PathInvalid;
  dtCrowdAgent* agent = detour_->crowd->getEditableAgent(handle);
  dtPolyRef goalRef = 0;
  Vec3 projected;
  const dtPolyRef startRef = agent->corridor.getFirstPoly();
  if (startRef == 0 || !detour_->Nearest(goal, halfExtents, goalRef, projected)) {
    // Drops the old target too, so a refused goal does not leave the agent walking to the last
    // one.
    detour_->crowd->resetMoveTarget(handle);
    return NavMeshPathStatus::PathInvalid;
  }
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  Vec3 end;
  const NavMeshPathStatus status =
      detour_->FindPolys(startRef, V(agent->npos), goalRef, projected, polys, count, end);
  if (status == NavMeshPathStatus::PathInvalid) {
    detour_->crowd->resetMoveTarget(handle);
    return status;
  }
  // The crowd would plan the path over later frames; it gets the finished
  // corridor instead, aimed at its own last polygon so that it does not
  // plan a partial path again.
  agent->corridor.setCorridor(F(end), polys, count);
  // The corridor changed under the crowd, so what it cached for the old one goes: wall segments
  // here, a queued path request and steering corners below.
  agent->boundary.reset();
  agent->partial = status == NavMeshPathStatus::PathPartial;
  agent->targetRef = polys[count - 1];
  dtVcopy(agent->targetPos, F(end));
  agent->targetPathqRef = DT_PATHQ_INVALID;
  agent->targetReplan = false;
  agent->targetReplanTime = 0.0f;
  agent->targetState = DT_CROWDAGENT_TARGET_VALID;
  agent->ncorners = 0;
  return status;
}

void NavMeshWorld::ResetPath(int handle) {
  if (handle >= 0 && detour_->crowd) detour_->crowd->resetMoveTarget(handle);
}

// Clears current, new and desired velocity but leaves corridor and target, so the path survives.
// Staying still also needs the top speed of 0 from CrowdParams; otherwise the next update would
// speed the agent up again.
void NavMeshWorld::Halt(int handle) {
  if (handle < 0 || !detour_->crowd) return;
  dtCrowdAgent* agent = detour_->crowd->getEditableAgent(handle);
  dtVset(agent->vel, 0.0f, 0.0f, 0.0f);
  dtVset(agent->nvel, 0.0f, 0.0f, 0.0f);
  dtVset(agent->dvel, 0.0f, 0.0f, 0.0f);
}

Vec3 NavMeshWorld::Position(int handle) const {
  if (handle < 0 || !detour_->crowd) return Vec3(0.0f);
  return V(detour_->crowd->getAgent(handle)->npos);
}

Vec3 NavMeshWorld::Velocity(int handle) const {
  if (handle < 0 || !detour_->crowd) return Vec3(0.0f);
  return V(detour_->crowd->getAgent(handle)->vel);
}

float NavMeshWorld::RemainingDistance(int handle) const {
  if (handle < 0 || !detour_->crowd) return 0.0f;
  const dtCrowdAgent* agent = detour_->crowd->getAgent(handle);
  if (agent->targetState != DT_CROWDAGENT_TARGET_VALID) return 0.0f;
  const dtPathCorridor& corridor = agent->corridor;
  const Vec3 from = V(agent->npos);
  std::vector<Vec3> corners =
      detour_->Corners(from, V(corridor.getTarget()), corridor.getPath(), corridor.getPathCount());
  if (corners.empty()) return Distance(from, V(corridor.getTarget()));
  // Corners at (0,0,0), (3,0,0) and (3,0,4), with the agent on the first, give 0 + 3 + 4 = 7 m.
  return Distance(from, corners.front()) + PolylineLength(corners);
}

// Every agent prepares before the one crowd update, so all of them steer against the same set of
// positions. With dt 0 the update is skipped but both passes run, so objects moved by code are
// still placed on the mesh.
void NavMeshWorld::Step(float dt) {
  if (agents_.empty()) return;
  for (NavMeshAgent* agent : agents_) agent->BeforeCrowdStep(*this);
  if (detour_->crowd && dt > 0.0f) detour_->crowd->update(dt, nullptr);
  for (NavMeshAgent* agent : agents_) agent->AfterCrowdStep(*this, dt);
}

}  // namespace engine
