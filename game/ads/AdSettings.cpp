/*
 * Reads the ad key and the unit ids from a JSON resource and refuses the whole set unless each
 * value has its form. Load fills a local AdSettings, runs Check on it and moves it to the caller's
 * object only on success, so a failed load leaves the caller's earlier values untouched. Failures
 * come back as false with a message in error; exceptions from the reader are caught and turned
 * into the same kind of result.
 */
#include "game/ads/AdSettings.h"

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"

namespace Kaveli::Ads {

bool AdSettings::IsSdkKey(const std::string& t) {
  if (t.size() != 86) return false;
  for (char c : t)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
      return false;
  return true;
}

// Upper-case digits are refused: "00000000000000AB" fails although it is valid hexadecimal.
bool AdSettings::IsAdUnitId(const std::string& t) {
  if (t.size() != 16) return false;
  for (char c : t)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool AdSettings::Check(std::string& error) const {
  const std::string where = std::string("Ad settings ") + kResourcePath + ": ";
  if (!IsSdkKey(MAX_SDK_KEY)) {
    // Only the length is told: the key is a secret of the account.
    error = where + "MAX_SDK_KEY must be 86 characters of ASCII letters, digits, '-' and '_' (it has " +
            std::to_string(MAX_SDK_KEY.size()) + " characters" +
            (MAX_SDK_KEY.size() == 86 ? ", not all allowed" : "") + ")";
    return false;
  }
  const std::pair<const char*, const std::string*> units[] = {
      {"MAX_INTERSTITIAL_AD_UNIT_ID", &MAX_INTERSTITIAL_AD_UNIT_ID},
      {"MAX_REWARDED_AD_UNIT_ID", &MAX_REWARDED_AD_UNIT_ID},
      {"MAX_BANNER_AD_UNIT_ID", &MAX_BANNER_AD_UNIT_ID}};
  // Stops at the first bad unit, so error names one setting even when several are wrong.
  for (const auto& [name, value] : units) {
    if (!IsAdUnitId(*value)) {
      error = where + name + " must be 16 lower-case hexadecimal digits, not '" + *value + "'";
      return false;
    }
  }
  return true;
}

// Cuts from the marker to the end: "syntax error; last read: 'abc'" becomes "syntax error". A
// message without the marker comes back whole.
std::string AdSettings::WithoutQuote(std::string message) {
  // The JSON reader ends its syntax errors with what it read last.
  const size_t quote = message.find("; last read: ");
  if (quote != std::string::npos) message.erase(quote);
  return message;
}

bool AdSettings::Load(engine::Resources& resources, AdSettings& out, std::string& error) {
  nlohmann::json j;
  try {
    j = resources.loadJson(kResourcePath);
  } catch (const std::exception& e) {
    error = std::string("Ad settings ") + kResourcePath + " could not be read: " + WithoutQuote(e.what());
    return false;
  }
  auto text = [&](const char* name, std::string& into) {
    // A missing name or a value that is not a string leaves the field empty, and Check then
    // refuses it for its length.
    auto it = j.find(name);
    if (it != j.end() && it->is_string()) into = it->get<std::string>();
  };
  if (!j.is_object()) {
    error = std::string("Ad settings ") + kResourcePath + " must be a JSON object";
    return false;
  }
  AdSettings s;
  text("MAX_SDK_KEY", s.MAX_SDK_KEY);
  text("MAX_INTERSTITIAL_AD_UNIT_ID", s.MAX_INTERSTITIAL_AD_UNIT_ID);
  text("MAX_REWARDED_AD_UNIT_ID", s.MAX_REWARDED_AD_UNIT_ID);
  text("MAX_BANNER_AD_UNIT_ID", s.MAX_BANNER_AD_UNIT_ID);
  if (!s.Check(error)) return false;
  out = std::move(s);
  return true;
}

}  // namespace Kaveli::Ads
