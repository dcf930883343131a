/*
 * Looks the service up on each call, so a switch made mid-run shows at once.
 */
#include "engine/services/Reachability.h"

#include "engine/core/Engine.h"

namespace engine {

bool internetReachable(const Engine& engine) {
  const auto* reachability = engine.service<NetworkReachability>();
  return !reachability || reachability->internetReachable();
}

}  // namespace engine
