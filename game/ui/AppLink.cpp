/*
 * Reads the store address from the settings, checks it and passes it to the link service.
 * OpenStorePage relies on Load, which accepts only what IsStorePageAddress allows; Load hands its
 * error text back, and OpenStorePage logs it.
 */
#include "game/ui/AppLink.h"

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/services/Review.h"

namespace Kaveli::Quarn {

namespace {
constexpr const char* kMember = "STORE_PAGE_URL";
constexpr size_t kMaxLength = 2048;
constexpr std::string_view kScheme = "https://";

// Plain ASCII ranges, so the locale plays no part. Spaces, double quotes, backslashes and bytes
// beyond ASCII are refused.
bool AddressCharacter(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}
}  // namespace

bool AppLink::IsStorePageAddress(const std::string& url) {
  if (url.size() <= kScheme.size() || url.size() > kMaxLength) return false;
  if (url.compare(0, kScheme.size(), kScheme) != 0) return false;
  for (char c : url)
    if (!AddressCharacter(c)) return false;
  return true;
}

// The url is written only on success; after a failure the caller's string is as it was.
bool AppLink::Load(engine::Resources& resources, std::string& url, std::string& error) {
  const std::string where = std::string("Store settings ") + kResourcePath + ": ";
  nlohmann::json j;
  try {
    j = resources.loadJson(kResourcePath);
  } catch (const std::exception& e) {
    error = where + "could not be read: " + e.what();
    return false;
  }
  auto it = j.is_object() ? j.find(kMember) : j.end();
  // A missing member, a number and a null all end in this same error.
  if (!j.is_object() || it == j.end() || !it->is_string()) {
    error = where + kMember + " must be a text";
    return false;
  }
  std::string value = it->get<std::string>();
  if (!IsStorePageAddress(value)) {
    error = where + kMember + " must be an https address of at most " + std::to_string(kMaxLength) +
            " characters without spaces";
    return false;
  }
  url = std::move(value);
  return true;
}

// The setting is read again at each call, before the link service is looked up.
bool AppLink::OpenStorePage(engine::Engine& engine) {
  std::string url, error;
  if (!Load(engine.resources(), url, error)) {
    engine.log().write("ERROR: " + error);
    return false;
  }
  auto* links = engine.service<engine::LinkService>();
  if (!links) {
    engine.log().write("ERROR: No link opener to open the store page");
    return false;
  }
  if (!links->openLink(url)) {
    engine.log().write("ERROR: The store page could not be opened");
    return false;
  }
  return true;
}

}  // namespace Kaveli::Quarn
