#pragma once
// The state of a run as one JSON object, for `dump FILE` and for comparing a replay with its recording:
//   time            game seconds
//   store           every saved key: integers as numbers, texts as strings
//   analytics       events in order: {"event": …, "params": {…}}
//   user_properties name -> text;  user_id
//   attribution     reports in order: {"event": …, "values": {…}}
//   active_popups   class names of the popups whose object is active, in hierarchy order
//   log             the error log's lines in order

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Object;
class KeyValueStore;
}  // namespace engine

namespace quarn_app {

class Session;

nlohmann::ordered_json storeJson(const engine::KeyValueStore& store);
// Class names of active components whose type is, or derives from, the game's popup base.
std::vector<std::string> activePopups(const engine::Object& root);
nlohmann::ordered_json stateJson(Session& session);
bool writeDump(Session& session, const std::string& file, std::string& error);

}  // namespace quarn_app
