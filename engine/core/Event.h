#pragma once
// Multicast event: listeners are added and removed by the id Add returns. Raising
// copies the listener list first, so a listener may add or remove listeners safely.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Listener fn) {
    Id id = ++_nextId;
    _listeners.push_back({id, std::move(fn)});
    return id;
  }
  void Remove(Id id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { _listeners.clear(); }
  bool Empty() const { return _listeners.empty(); }
  std::size_t Count() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    auto copy = _listeners;
    for (auto& e : copy)
      if (e.fn) e.fn(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    Id id;
    Listener fn;
  };
  std::vector<Entry> _listeners;
  Id _nextId = 0;
};

}  // namespace engine
