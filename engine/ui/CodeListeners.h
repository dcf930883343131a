#pragma once
// Listeners a component's users register from code: lambdas that capture whoever registered them. A copy of
// the component (instantiation copies components) starts with none, since each lambda still reaches the
// original's world; the designer's callback lists are copied and remapped to the copy as usual.

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class CodeListeners {
 public:
  using Fn = std::function<void(Args...)>;

  CodeListeners() = default;
  CodeListeners(const CodeListeners&) {}
  CodeListeners& operator=(const CodeListeners&) { return *this; }

  // Returns an id for remove().
  int add(Fn fn) {
    entries_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  void remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

  // Calls `run(fn)` for every listener there was when the call began, in the order they were added: a
  // listener may add or remove listeners.
  template <class Run>
  void forEach(Run&& run) const {
    const std::vector<Entry> calls = entries_;
    for (const Entry& e : calls)
      if (e.fn) run(e.fn);
  }

 private:
  struct Entry {
    int id;
    Fn fn;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace engine::ui
