#pragma once
// What a base slot needs from the scene's brainrot manager without knowing
// it: saving a slot of the player's base and the particles played at a slot
// on collecting and on upgrading. The manager installs itself as the host
// while it lives; with no host installed nothing is saved or played.

namespace engine {
class ParticleSystem;
}

namespace brainrot {

class Brainrot_BaseSlot;

class IBaseSlotHost {
 public:
  virtual ~IBaseSlotHost() = default;
  virtual void SaveSlot(const Brainrot_BaseSlot& slot) = 0;
  virtual engine::ParticleSystem* PlateParticle() const = 0;
  virtual engine::ParticleSystem* UpgradeParticle() const = 0;
};

class BaseSlotHost {
 public:
  static IBaseSlotHost* Current() { return host_; }
  static void Install(IBaseSlotHost* host) { host_ = host; }
  // Empties the slot only when host is the one installed.
  static void Uninstall(const IBaseSlotHost* host) {
    if (host_ == host) host_ = nullptr;
  }

 private:
  static inline IBaseSlotHost* host_ = nullptr;
};

}  // namespace brainrot
