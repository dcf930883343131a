#pragma once
// An engine for the fuzz targets that read content: every engine and game component type registered, and
// asset loaders that resolve files as the game does but decode each picture and sound once per run, so that
// an input costs the reading of its own text.

#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonComponents.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "game/Boot.h"

namespace quarn_fuzz {

template <class T>
std::shared_ptr<T> decodedOnce(const std::string& file, std::shared_ptr<T> (*decode)(const std::string&)) {
  static std::map<std::string, std::shared_ptr<T>> cache;
  auto& slot = cache[file];
  if (!slot) slot = decode(file);
  return slot;
}

inline std::unique_ptr<engine::Engine> contentEngine(const std::string& root) {
  auto e = std::make_unique<engine::Engine>(engine::EngineOptions{1, true, root});
  e->log().setEcho(false);
  Kaveli::Quarn::registerAllTypes(*e);
  e->assets().registerLoader<engine::Sprite>([](const std::string& path, engine::Resources& r) {
    auto file = r.findFile(path, {".svg", ".png"});
    if (!file) throw std::runtime_error("no sprite at '" + path + "'");
    return decodedOnce<engine::Sprite>(file->string(), &engine::loadSpriteFile);
  });
  e->assets().registerLoader<engine::AudioClip>([](const std::string& path, engine::Resources& r) {
    auto file = r.findFile(path, {".wav", ".ogg"});
    if (!file) throw std::runtime_error("no sound at '" + path + "'");
    return decodedOnce<engine::AudioClip>(file->string(), &engine::loadAudioClipFile);
  });
  engine::installAnimation(*e);
  return e;
}

}  // namespace quarn_fuzz
