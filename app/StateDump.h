#pragma once
// The state of a run as one JSON object, for `dump FILE` and for comparing a replay with its recording:
//   time            game seconds
//   store           every saved key: integers as numbers, texts as strings (bytes that are not UTF-8 as
//                   U+FFFD)
//   store_damaged   the rows that could not be read as a key and a value: "key K: a NULL value"
//   analytics       events in order: {"event": …, "params": {…}}
//   user_properties name -> text;  user_id
//   attribution     reports in order: {"event": …, "values": {…}}
//   active_popups   class names of the popups whose object is active, in hierarchy order
//   log             the error log's lines in order

#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"

namespace engine {
class Object;
}  // namespace engine

namespace quarn_app {

class Session;

// The readable rows as one object; damaged rows are left out.
nlohmann::ordered_json storeJson(const std::vector<engine::KeyValueStore::Entry>& rows);
// How a damaged row is named in a line: "key Data", or "a row" when its key is the damage.
std::string damagedRowName(const engine::KeyValueStore::Entry& row);
// Class names of active components whose type is, or derives from, the game's popup base.
std::vector<std::string> activePopups(const engine::Object& root);
nlohmann::ordered_json stateJson(Session& session);
bool writeDump(Session& session, const std::string& file, std::string& error);

}  // namespace quarn_app
