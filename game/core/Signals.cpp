#include "game/core/Signals.h"

#include <unordered_map>

namespace Kaveli::Quarn {

IKaveliEvent& Signals::find(std::type_index type, std::unique_ptr<IKaveliEvent> (*create)()) {
  // Created on first use and kept to the end of the run: components may still unsubscribe while statics go
  // away.
  static auto* hub = new std::unordered_map<std::type_index, std::unique_ptr<IKaveliEvent>>();
  auto it = hub->find(type);
  if (it == hub->end()) it = hub->emplace(type, create()).first;
  return *it->second;
}

}  // namespace Kaveli::Quarn
