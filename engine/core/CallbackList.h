#pragma once
// Scene callback lists: designer-set lists of calls to registered operations of scene components, run in
// order when invoked. In content:
//
// clang-format off
//   [{"target": "Stage1/Clip2", "component": "ClipController", "op": "PlayClip"},
//    {"target": "", "component": "LevelController", "op": "SetStage", "arg": 2}]
// clang-format on
//
// The "arg" must suit the operation (an integer also serves a float operation) and fit its parameter. A
// dead target is skipped; a failing call is logged and the later calls still run.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/RefCodecs.h"
#include "engine/reflect/Value.h"

namespace engine {

class Component;
struct OpInfo;

struct CallbackEntry {
  Handle<Component> target;
  std::string operation;
  bool hasArgument = false;
  Value argument;
  const OpInfo* op = nullptr;  // resolved when bound
};

// The entries are shared between copies until one of them is edited (copy on write): invoking holds the list
// it started with while a call edits the list, without copying it, so a steady frame that runs callbacks
// allocates nothing.
class CallbackList {
 public:
  void add(Component* target, std::string operation);
  void add(Component* target, std::string operation, Value argument);
  void invoke() const;
  void clear() { entries_.reset(); }
  bool empty() const { return !entries_ || entries_->empty(); }
  size_t size() const { return entries_ ? entries_->size() : 0; }
  // For editing: a list of this list's own, copied first when a copy still shares it.
  std::vector<CallbackEntry>& entries();
  const std::vector<CallbackEntry>& entries() const;

 private:
  std::shared_ptr<std::vector<CallbackEntry>> entries_;
};

template <>
struct FieldCodec<CallbackList> {
  static constexpr FieldKind kind = FieldKind::CallbackList;
  static constexpr const char* name = "callbacks";
  static void read(CallbackList& v, const nlohmann::json& j, ReadContext& ctx);
  static void write(const CallbackList& v, JsonWriter& w);
  static void remap(CallbackList& v, const RefRemap& m);
};

}  // namespace engine
