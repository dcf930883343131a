#pragma once
// State of one read of JSON into fields: where we are (file and JSON path, for error lines), how references
// inside a template are resolved once its whole tree exists, and where assets come from.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/ContentError.h"

namespace engine {

class Object;
class AssetLoader;

class ReadContext {
 public:
  explicit ReadContext(std::string file, AssetLoader* assets = nullptr)
      : file_(std::move(file)), assets_(assets) {}

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  AssetLoader* assets() const { return assets_; }

  [[noreturn]] void fail(const std::string& message) const { throw ContentError(file_, path_, message); }

  // Scoped descent into a member or an element, for the JSON path of error lines.
  class Scope {
   public:
    Scope(ReadContext& c, std::string_view member) : c_(c), len_(c.path_.size()) {
      if (!c.path_.empty()) c.path_ += '.';
      c.path_ += member;
    }
    Scope(ReadContext& c, size_t index) : c_(c), len_(c.path_.size()) {
      c.path_ += '[' + std::to_string(index) + ']';
    }
    ~Scope() { c_.path_.resize(len_); }

   private:
    ReadContext& c_;
    size_t len_;
  };

  // References by path inside a template are bound after the whole tree is built.
  struct PendingRef {
    std::string targetPath;  // names from the template root, '/'-separated ("" is the root itself), or from
                             // `holder` when it starts with "." or ".." ("./Content", "../Title")
    std::string jsonPath;
    std::function<void(Object* target, const ReadContext& ctx)> bind;
    const Object* holder = nullptr;  // the node whose component holds the reference
  };
  // Content is strict: a member that names no field is an error. Saved text tolerates members it does not
  // know.
  bool strict() const { return strict_; }
  void setStrict(bool s) { strict_ = s; }
  bool resolvesRefs() const { return resolvesRefs_; }
  void enableRefs() { resolvesRefs_ = true; }
  void defer(std::string targetPath, std::function<void(Object*, const ReadContext&)> bind) {
    pending_.push_back(PendingRef{std::move(targetPath), path_, std::move(bind), holder_});
  }
  // The node whose fields are being read, for relative references.
  const Object* holder() const { return holder_; }
  class HolderScope {
   public:
    HolderScope(ReadContext& c, const Object* holder) : c_(c), saved_(c.holder_) { c.holder_ = holder; }
    ~HolderScope() { c_.holder_ = saved_; }
    HolderScope(const HolderScope&) = delete;
    HolderScope& operator=(const HolderScope&) = delete;

   private:
    ReadContext& c_;
    const Object* saved_;
  };
  std::vector<PendingRef>& pending() { return pending_; }
  // Storage that a second read of the same field replaces (two override paths naming one node) while the
  // first read's bindings still point into it: kept alive until the references are bound, so that those
  // bindings land harmlessly in the old storage instead of freed memory.
  void keepUntilBound(std::shared_ptr<void> old) { retired_.push_back(std::move(old)); }
  void setPath(std::string p) { path_ = std::move(p); }

 private:
  std::string file_;
  std::string path_;
  AssetLoader* assets_;
  bool resolvesRefs_ = false;
  bool strict_ = false;
  const Object* holder_ = nullptr;
  std::vector<PendingRef> pending_;
  std::vector<std::shared_ptr<void>> retired_;
};

// Maps every object and component of a template tree to its copy, so that references inside follow the copy.
class RefRemap {
 public:
  void add(const void* from, void* to) { map_.push_back({from, to}); }
  void reserve(size_t n) { map_.reserve(n); }
  void* find(const void* from) const;
  void sort();

 private:
  struct Entry {
    const void* from;
    void* to;
  };
  std::vector<Entry> map_;
  bool sorted_ = false;
};

}  // namespace engine
