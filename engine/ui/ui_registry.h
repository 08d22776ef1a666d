#pragma once
// An unordered list of live UI parts (canvases, graphics, rects, layout
// controllers). Each member keeps its own slot index, so adding and removing
// are constant time; the order of the list means nothing. A payload per
// member (cached data the system keeps about it) lives beside the list, in
// one contiguous array.

#include <cstddef>
#include <variant>
#include <vector>

namespace engine {

template <typename T, typename Payload = std::monostate>
class UiRegistry {
 public:
  void Add(T* item, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(items_.size());
    items_.push_back(item);
    slots_.push_back(&slot);
    payloads_.emplace_back();
  }
  void Remove(int& slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= items_.size()) return;
    const std::size_t index = static_cast<std::size_t>(slot);
    const std::size_t last = items_.size() - 1;
    if (index != last) {
      items_[index] = items_[last];
      slots_[index] = slots_[last];
      payloads_[index] = payloads_[last];
      *slots_[index] = static_cast<int>(index);
    }
    items_.pop_back();
    slots_.pop_back();
    payloads_.pop_back();
    slot = -1;
  }
  const std::vector<T*>& items() const { return items_; }
  std::vector<Payload>& payloads() { return payloads_; }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
  std::vector<int*> slots_;
  std::vector<Payload> payloads_;
};

}  // namespace engine
