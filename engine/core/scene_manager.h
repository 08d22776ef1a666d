#pragma once
// Scene registry (by name and build index) and scene loading. A scene is
// built by a C++ function that creates its objects. Loading replaces the
// active scene: the old scene's objects are disabled and destroyed before
// the new scene's objects awake; objects kept with DontDestroyOnLoad stay.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/event.h"

namespace engine {

class Scene;
class Runtime;

using SceneBuilder = std::function<void(Scene&)>;

struct SceneInfo {
  std::string name;
  int buildIndex;
  SceneBuilder builder;
};

// Process-wide list of the scenes the game can load.
class SceneRegistry {
 public:
  // Registering a name or index again replaces the earlier entry; a warning
  // names a scene that loses its index to another name.
  static void Register(std::string name, int buildIndex, SceneBuilder builder);
  static const SceneInfo* Find(std::string_view name);
  static const SceneInfo* Find(int buildIndex);
  static std::vector<SceneInfo> All();
  static void Clear();
};

// A scene load in progress. progress climbs to 0.9 while the scene loads and
// stops there while activation is held; once allowSceneActivation is set the
// scene activates on the next frame and the operation is done.
class SceneLoadOperation : public AsyncOperation {
 public:
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  SceneInfo info_;
  int framesLoading_ = 0;
};

class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}

  // Synchronous load. Outside a frame the scene is replaced at once; inside
  // a frame at the end of that frame. Unknown scene: logs an error, returns false.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  // Asynchronous load; nullptr (and an error line) for an unknown scene.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);

  Scene& activeScene() const;
  Scene& persistentScene() const;

  // Raised with the scene's name when a load of a registered scene is asked
  // for (synchronous or asynchronous), and with the scene once it has been
  // built and has become the active scene (its objects awake).
  Event<const std::string&>& onLoadStarted() { return loadStarted_; }
  Event<Scene&>& onSceneActivated() { return sceneActivated_; }

  // Main loop entry points.
  void AdvanceAsyncLoads();
  void ApplyPendingLoad();

 private:
  std::shared_ptr<SceneLoadOperation> StartAsync(const SceneInfo* info, std::string_view what);
  bool Sync(const SceneInfo* info, std::string_view what);

  Runtime& runtime_;
  std::vector<std::shared_ptr<SceneLoadOperation>> loading_;
  std::optional<SceneInfo> pendingSync_;
  Event<const std::string&> loadStarted_;
  Event<Scene&> sceneActivated_;
};

}  // namespace engine
