#pragma once
// Everything a component needs: objects, components, the scene, the engine, routines, callback lists.

#include "engine/content/AssetLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Reflect.h"
