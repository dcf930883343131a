#pragma once
// The sprite references of the game's catalogues.

#include "engine/content/AssetLoader.h"
#include "engine/render/Sprite.h"

namespace Kaveli::Quarn {
using SpriteAsset = engine::Asset<engine::Sprite>;
}  // namespace Kaveli::Quarn
