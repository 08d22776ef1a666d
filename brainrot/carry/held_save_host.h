#pragma once
// What the player's carrier needs of the scene's brainrot manager without
// knowing it: saving the hot-bar. The manager installs itself while it
// lives; with no host installed nothing is saved.

namespace brainrot {

class IHeldSaveHost {
 public:
  virtual ~IHeldSaveHost() = default;
  // The held count and the record at that index of the player's hot-bar.
  virtual void SaveHeldAt(int index) = 0;
  // The held count and every record from index 0.
  virtual void SaveAllHeld() = 0;
};

class HeldSaveHost {
 public:
  static IHeldSaveHost* Current() { return host_; }
  static void Install(IHeldSaveHost* host) { host_ = host; }
  static void Uninstall(const IHeldSaveHost* host) {
    if (host_ == host) host_ = nullptr;
  }

 private:
  static inline IHeldSaveHost* host_ = nullptr;
};

}  // namespace brainrot
