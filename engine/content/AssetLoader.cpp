/*
 * Loads an asset through its type's loader and keeps it by type and path, so one path can hold
 * assets of several types.
 */
#include "engine/content/AssetLoader.h"

#include <stdexcept>

#include "engine/content/Resources.h"

namespace engine {

std::shared_ptr<void> AssetLoader::loadErased(std::type_index type, const std::string& path) {
  auto key = std::make_pair(type, path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto lit = loaders_.find(type);
  if (lit == loaders_.end())
    throw std::runtime_error("no loader for assets of type " + std::string(type.name()));
  if (!resources_) throw std::runtime_error("no resources to load '" + path + "' from");
  Resources::checkPath(path);
  // A loader that throws or returns null leaves nothing in the cache, so the next request tries
  // again.
  auto asset = lit->second(path, *resources_);
  if (!asset) throw std::runtime_error("asset '" + path + "' could not be loaded");
  cache_.emplace(std::move(key), asset);
  return asset;
}

}  // namespace engine
