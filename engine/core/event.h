#pragma once
// Multicast events.
//
//   Event<int> scored;
//   EventHandle h = scored.Subscribe([](int points) { ... });
//   scored.Raise(10);          // handlers run in subscription order
//   scored.Unsubscribe(h);
//
// Rules while a raise is running (handlers may change the event freely):
// - a handler unsubscribed during the raise (itself or another) is not
//   called later in that raise;
// - a handler subscribed during the raise is first called by the next raise
//   that starts after the outermost running raise has finished;
// - Clear() stops the rest of the raise;
// - raises may nest, and a handler may destroy the event it is called from.
// Handlers removed during a raise are destroyed when the outermost raise
// ends, never while they may still be running. A raise allocates nothing
// unless subscriptions change during it. Main thread only.
//
// ScopedConnection unsubscribes when it is destroyed; components keep them
// as members (or a ConnectionSet) so that their handlers go with them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription. Ids are unique across all events; 0 = none.
struct EventHandle {
  std::uint64_t id = 0;

  bool Valid() const { return id != 0; }
  explicit operator bool() const { return id != 0; }
  friend bool operator==(EventHandle, EventHandle) = default;
};

namespace detail {

// The subscription list of an event, shared with its scoped connections so
// that a connection can tell when the event is gone.
class EventStateBase {
 public:
  virtual ~EventStateBase() = default;
  virtual bool Unsubscribe(std::uint64_t id) = 0;
  virtual bool Contains(std::uint64_t id) const = 0;
};

std::uint64_t NextEventHandleId();

}  // namespace detail

template <typename... Args>
class Event;

// Owns one subscription: unsubscribes on destruction or Disconnect(). Safe
// when the event has been destroyed first. Movable, not copyable.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  // Takes over a subscription made with Subscribe; empty when the handle is
  // not subscribed to this event.
  template <typename... Args>
  ScopedConnection(Event<Args...>& event, EventHandle handle);
  ~ScopedConnection() { Disconnect(); }

  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ScopedConnection(ScopedConnection&& other) noexcept
      : state_(std::move(other.state_)), handle_(std::exchange(other.handle_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      state_ = std::move(other.state_);
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }

  void Disconnect() {
    const EventHandle handle = std::exchange(handle_, {});
    const std::shared_ptr<detail::EventStateBase> state = std::exchange(state_, {}).lock();
    // Nothing of this object is touched after the handler may be destroyed.
    if (state) state->Unsubscribe(handle.id);
  }
  // True while the event exists and the subscription is still on it.
  bool Connected() const {
    const std::shared_ptr<detail::EventStateBase> state = state_.lock();
    return state && state->Contains(handle_.id);
  }
  EventHandle Handle() const { return handle_; }

 private:
  template <typename...>
  friend class Event;
  ScopedConnection(std::weak_ptr<detail::EventStateBase> state, EventHandle handle)
      : state_(std::move(state)), handle_(handle) {}

  std::weak_ptr<detail::EventStateBase> state_;
  EventHandle handle_;
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  ~Event() { Reset(); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&& other) noexcept : state_(std::move(other.state_)) {}
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      Reset();
      state_ = std::move(other.state_);
    }
    return *this;
  }

  // An empty handler is not subscribed and gives the none handle.
  EventHandle Subscribe(Handler handler) {
    if (!handler) return {};
    if (!state_) state_ = std::make_shared<State>();
    return {state_->Add(std::move(handler))};
  }
  // Subscribes and returns the owning connection.
  [[nodiscard]] ScopedConnection Connect(Handler handler) {
    const EventHandle handle = Subscribe(std::move(handler));
    if (!handle) return {};
    return ScopedConnection(std::weak_ptr<detail::EventStateBase>(state_), handle);
  }
  // False when the handle is not (or no longer) subscribed here.
  bool Unsubscribe(EventHandle handle) {
    if (!state_) return false;
    const std::shared_ptr<State> keep = state_;  // a destroyed handler may destroy the event
    return keep->Unsubscribe(handle.id);
  }

  void Raise(Args... args) {
    if (!state_ || state_->live == 0) return;
    const std::shared_ptr<State> keep = state_;  // a handler may destroy the event
    keep->Dispatch(args...);
  }

  void Clear() {
    if (!state_) return;
    const std::shared_ptr<State> keep = state_;
    keep->RemoveAll();
  }
  // Live subscriptions, including those made during a running raise.
  std::size_t Count() const { return state_ ? state_->live : 0; }
  bool Empty() const { return Count() == 0; }

 private:
  friend class ScopedConnection;

  struct Slot {
    std::uint64_t id;
    bool active;
    Handler handler;
  };

  class State final : public detail::EventStateBase {
   public:
    std::vector<Slot> slots;    // subscription order; the list a raise walks
    std::vector<Slot> pending;  // subscribed while a raise runs
    std::size_t live = 0;
    int raiseDepth = 0;
    bool hasInactive = false;

    std::uint64_t Add(Handler handler) {
      const std::uint64_t id = detail::NextEventHandleId();
      (raiseDepth > 0 ? pending : slots).push_back(Slot{id, true, std::move(handler)});
      ++live;
      return id;
    }

    bool Unsubscribe(std::uint64_t id) override {
      if (id == 0) return false;
      Handler doomed;  // destroyed after the lists are consistent again
      if (auto it = FindActive(slots, id); it != slots.end()) {
        if (raiseDepth > 0) {
          it->active = false;  // it may be running: destroyed when the raise ends
          hasInactive = true;
        } else {
          doomed = std::move(it->handler);
          slots.erase(it);
        }
      } else if (auto p = FindActive(pending, id); p != pending.end()) {
        doomed = std::move(p->handler);
        pending.erase(p);
      } else {
        return false;
      }
      --live;
      return true;
    }

    bool Contains(std::uint64_t id) const override {
      return id != 0 &&
             (FindActive(slots, id) != slots.end() || FindActive(pending, id) != pending.end());
    }

    void Dispatch(Args&... args) {
      ++raiseDepth;
      struct Guard {
        State* state;
        ~Guard() {
          if (--state->raiseDepth == 0) state->Settle();
        }
      } guard{this};
      // The walked list never grows or shrinks during a raise.
      const std::size_t count = slots.size();
      for (std::size_t i = 0; i < count; ++i) {
        if (slots[i].active) slots[i].handler(args...);
      }
    }

    void RemoveAll() {
      std::vector<Slot> doomed = std::move(pending);
      pending.clear();
      std::vector<Slot> doomedSlots;
      if (raiseDepth > 0) {
        for (Slot& slot : slots) slot.active = false;
        hasInactive = !slots.empty();
      } else {
        doomedSlots = std::move(slots);
        slots.clear();
      }
      live = 0;
    }

   private:
    template <typename List>
    static auto FindActive(List& list, std::uint64_t id) {
      return std::find_if(list.begin(), list.end(),
                          [id](const Slot& s) { return s.active && s.id == id; });
    }

    // After the outermost raise: drop removed handlers, admit new ones.
    void Settle() {
      if (!hasInactive && pending.empty()) return;
      std::vector<Handler> doomed;
      if (hasInactive) {
        for (Slot& slot : slots) {
          if (!slot.active) {
            doomed.push_back(std::move(slot.handler));
            slot.handler = nullptr;
          }
        }
        std::erase_if(slots, [](const Slot& s) { return !s.active; });
        hasInactive = false;
      }
      for (Slot& slot : pending) slots.push_back(std::move(slot));
      pending.clear();
    }
  };

  void Reset() {
    if (const std::shared_ptr<State> state = std::move(state_)) state->RemoveAll();
    state_.reset();
  }

  std::shared_ptr<State> state_;
};

template <typename... Args>
ScopedConnection::ScopedConnection(Event<Args...>& event, EventHandle handle) {
  if (event.state_ && event.state_->Contains(handle.id)) {
    state_ = event.state_;
    handle_ = handle;
  }
}

// Many connections owned together (a component with several subscriptions).
// Clear() or destruction disconnects them all.
class ConnectionSet {
 public:
  ConnectionSet() = default;
  ~ConnectionSet() { Clear(); }
  ConnectionSet(const ConnectionSet&) = delete;
  ConnectionSet& operator=(const ConnectionSet&) = delete;
  ConnectionSet(ConnectionSet&&) noexcept = default;
  ConnectionSet& operator=(ConnectionSet&& other) noexcept {
    if (this != &other) {
      Clear();
      connections_ = std::move(other.connections_);
    }
    return *this;
  }

  void Add(ScopedConnection connection) {
    if (connection.Handle()) connections_.push_back(std::move(connection));
  }
  template <typename F, typename... Args>
  void Connect(Event<Args...>& event, F&& handler) {
    Add(event.Connect(std::forward<F>(handler)));
  }
  void Clear() {
    std::vector<ScopedConnection> old = std::move(connections_);
    connections_.clear();
  }
  std::size_t Size() const { return connections_.size(); }
  bool Empty() const { return connections_.empty(); }

 private:
  std::vector<ScopedConnection> connections_;
};

}  // namespace engine
