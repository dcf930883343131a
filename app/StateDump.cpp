/*
 * Gathers the state of a session into one ordered JSON object and writes it to a file. stateJson
 * pulls from the service reports, the store's rows, the scene tree, the link service and the log,
 * and leaves popups, rows and ad figures to the smaller functions. writeDump serialises the result
 * with an indent of 2. Nothing is kept between calls, so a dump shows the session as it stands at
 * that moment.
 */
#include "app/StateDump.h"

#include <fstream>

#include "app/Session.h"
#include "engine/core/Core.h"
#include "engine/reflect/JsonText.h"
#include "engine/services/Review.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/AdManagerFactory.h"
#include "game/ads/MaxAdManager.h"

namespace quarn_app {

namespace {
constexpr std::string_view kPopupBase = "Popup";

// Starts with the type itself and climbs the base chain, so the popup base and a descendant at
// whatever depth both match.
bool isPopup(const engine::TypeInfo& t) {
  for (const engine::TypeInfo* b = &t; b; b = b->base)
    if (b->name == kPopupBase) return true;
  return false;
}

void collectPopups(const engine::Object& o, std::vector<std::string>& out) {
  // Returning here skips the whole subtree, which is why activeSelf is enough and ancestors need
  // no second look. An object without a parent is exempt from the active test, so the walk gets
  // past the scene root.
  if (o.destroyRequested() || (o.parent() && !o.activeSelf())) return;
  for (auto& c : o.components())
    if (isPopup(c->typeInfo())) out.push_back(c->typeName());
  for (auto& ch : o.children()) collectPopups(*ch, out);
}
}  // namespace

nlohmann::ordered_json storeJson(const std::vector<engine::KeyValueStore::Entry>& rows) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& e : rows) {
    if (!e.damage.empty()) continue;
    if (e.isInt)
      j[e.key] = e.intValue;
    else
      j[e.key] = e.text;
  }
  return j;
}

std::string damagedRowName(const engine::KeyValueStore::Entry& row) {
  // An empty key alone does not make "a row": the damage text must mention the key too. Otherwise
  // the row is reported by its key, as in "key Data".
  return row.key.empty() && row.damage.find("key") != std::string::npos ? std::string("a row")
                                                                        : "key " + row.key;
}

std::vector<std::string> activePopups(const engine::Object& root) {
  std::vector<std::string> out;
  collectPopups(root, out);
  return out;
}

// What the game's ad manager knows: its retry counters, the placement being shown and whether a video is
// ready.
nlohmann::ordered_json adManagerJson() {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  // A manager of another type gives null here and is reported just like one that is not
  // initialised yet, without counters.
  auto* max = dynamic_cast<Kaveli::Ads::MaxAdManager*>(&Kaveli::Ads::AdManagerFactory::GetAdManager());
  if (!max || !max->Initialised()) {
    j["initialised"] = false;
    return j;
  }
  j["initialised"] = true;
  j["rewarded_ready"] = max->IsRewardedVideoAvailable();
  j["rewarded_retry_attempt"] = max->RewardedRetryAttempt();
  j["interstitial_retry_attempt"] = max->IntersRetryAttempt();
  j["current_rewarded_placement"] = max->CurrentRewardedPlacement();
  return j;
}

nlohmann::ordered_json stateJson(Session& session) {
  const ServiceReports r = session.services().reports();
  nlohmann::ordered_json j;
  j["time"] = session.engine().clock().time();
  // One reading of the rows feeds both "store" and "store_damaged", so each row lands in exactly
  // one of them.
  const auto rows = session.store().all();
  j["store"] = storeJson(rows);
  nlohmann::ordered_json damaged = nlohmann::ordered_json::array();
  for (const auto& e : rows)
    if (!e.damage.empty()) damaged.push_back(damagedRowName(e) + ": " + e.damage);
  j["store_damaged"] = damaged;
  j["analytics"] = r.analytics;
  j["user_properties"] = r.userProperties;
  j["user_id"] = r.userId;
  j["attribution"] = r.attribution;
  j["active_popups"] = activePopups(session.sceneRoot());
  // The links the game asked the platform to open (headless, the link opener only records them).
  nlohmann::ordered_json links = nlohmann::ordered_json::array();
  // Only the local link service has a list of opened links; with another one the cast gives null
  // and "links_opened" stays an empty array.
  if (auto* opener = dynamic_cast<engine::LocalLinkService*>(session.engine().service<engine::LinkService>()))
    for (const std::string& url : opener->opened()) links.push_back(url);
  j["links_opened"] = links;
  j["log"] = session.engine().log().lines();
  j["ads"] = {{"manager", adManagerJson()}, {"network", r.ads}};
  return j;
}

bool writeDump(Session& session, const std::string& file, std::string& error) {
  // Truncation happens on opening, so the former contents are gone even if a later step fails.
  std::ofstream out(file, std::ios::trunc);
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  out << engine::dumpJson(stateJson(session), 2) << "\n";
  // The stream buffers, so a full disk may show only at the flush; testing before it could report
  // success for a cut-off dump.
  out.flush();
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace quarn_app
