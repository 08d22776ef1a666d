#pragma once
// What a brainrot and a slot need of a character that holds brainrots,
// without knowing the carrier: whether it may take one, its stack, its
// hot-bar and the brainrot in its hand. The carrier (brainrot/carry/)
// implements it; the users registry installs the lookup by user id while it
// lives (the player is user 0). With no registry every lookup is absent.

#include <functional>

namespace brainrot {

class BrainrotGear;

class IBrainrotUser {
 public:
  virtual ~IBrainrotUser() = default;
  virtual int UserIdOf() const = 0;
  // False while the character is dead.
  virtual bool CanTake() const = 0;
  // Whether its stack holds as many as it can.
  virtual bool IsStackFull() const = 0;
  virtual void Stack(BrainrotGear& gear) = 0;
  // Onto the hot-bar and into the hand (the player saves it).
  virtual void TakeIntoHotBar(BrainrotGear& gear) = 0;
  // The hot-bar brainrot in hand, or nullptr.
  virtual BrainrotGear* GetEquipped() = 0;
  // The brainrot in hand leaves the hot-bar (the player saves the rest).
  virtual void RemoveEquippedBrainrot() = 0;
};

class BrainrotUserDirectory {
 public:
  using Lookup = std::function<IBrainrotUser*(int)>;
  static IBrainrotUser* Find(int userId) { return lookup_ ? lookup_(userId) : nullptr; }
  static void Install(const void* owner, Lookup lookup) {
    owner_ = owner;
    lookup_ = std::move(lookup);
  }
  // Empties the lookup only when owner installed it.
  static void Uninstall(const void* owner) {
    if (owner_ != owner) return;
    owner_ = nullptr;
    lookup_ = nullptr;
  }

 private:
  static inline const void* owner_ = nullptr;
  static inline Lookup lookup_;
};

}  // namespace brainrot
