#pragma once
// An unordered list of live UI parts (canvases, graphics, rects, layout
// controllers). Each member keeps its own slot index, so adding and removing
// are constant time; the order of the list means nothing.

#include <cstddef>
#include <vector>

namespace engine {

template <typename T>
class UiRegistry {
 public:
  void Add(T* item, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(items_.size());
    items_.push_back(item);
    slots_.push_back(&slot);
  }
  void Remove(int& slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= items_.size()) return;
    const std::size_t index = static_cast<std::size_t>(slot);
    const std::size_t last = items_.size() - 1;
    if (index != last) {
      items_[index] = items_[last];
      slots_[index] = slots_[last];
      *slots_[index] = static_cast<int>(index);
    }
    items_.pop_back();
    slots_.pop_back();
    slot = -1;
  }
  const std::vector<T*>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
  std::vector<int*> slots_;
};

}  // namespace engine
