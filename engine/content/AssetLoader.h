#pragma once
// Assets (sprites, clips, skeletons, fonts) by resource path, loaded once and shared. The presentation layer
// registers one loader per asset type; the content loader asks for assets while it reads fields.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace engine {

class Resources;

class AssetLoader {
 public:
  // A loader gets the resource path and the resolved file (without extension handling) and returns the asset,
  // or throws std::runtime_error with a readable reason.
  using LoadFn = std::function<std::shared_ptr<void>(const std::string& path, Resources& resources)>;

  void setResources(Resources* r) { resources_ = r; }
  template <class T>
  void registerLoader(std::function<std::shared_ptr<T>(const std::string&, Resources&)> fn) {
    loaders_[typeid(T)] = [fn](const std::string& p, Resources& r) {
      return std::shared_ptr<void>(fn(p, r));
    };
  }
  template <class T>
  bool hasLoader() const {
    return loaders_.count(typeid(T)) > 0;
  }
  // The asset at `path`; throws std::runtime_error when it cannot be had.
  template <class T>
  std::shared_ptr<const T> load(const std::string& path) {
    return std::static_pointer_cast<const T>(loadErased(typeid(T), path));
  }
  void clear() { cache_.clear(); }

 private:
  std::shared_ptr<void> loadErased(std::type_index type, const std::string& path);
  Resources* resources_ = nullptr;
  std::map<std::type_index, LoadFn> loaders_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

// A designer-set reference to an asset: the resource path, and the asset once loaded.
template <class T>
struct Asset {
  std::string path;
  std::shared_ptr<const T> ptr;
  const T* get() const { return ptr.get(); }
  const T* operator->() const { return ptr.get(); }
  explicit operator bool() const { return static_cast<bool>(ptr); }
  bool operator==(const Asset& o) const { return ptr == o.ptr && path == o.path; }
};

}  // namespace engine
