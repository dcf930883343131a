#pragma once
// The game's page in the store, which a five-star rating opens. The address is a build setting, the member
// STORE_PAGE_URL of the content file "Settings/Store"; nothing else is ever handed to the platform's link
// opener, and the address must be a plain https address (letters, digits and the punctuation of addresses).

#include <string>

namespace engine {
class Engine;
class Resources;
}  // namespace engine

namespace Kaveli::Quarn {

struct AppLink {
  static constexpr const char* kResourcePath = "Settings/Store";

  static bool IsStorePageAddress(const std::string& url);
  // Reads and checks the address; false with the reason, naming the setting.
  static bool Load(engine::Resources& resources, std::string& url, std::string& error);
  // Hands the store page to the platform's link opener. False, with a line in the error log, when the setting
  // is missing or malformed, there is no link opener, or it could not open the page.
  static bool OpenStorePage(engine::Engine& engine);
};

}  // namespace Kaveli::Quarn
