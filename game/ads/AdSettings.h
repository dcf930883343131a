#pragma once
// The ad client's account key and the three ad-unit ids. They are settings of the build, read from the
// content file "Settings/Ads", never written in code, and checked at start-up: a value of the wrong form is
// refused with a line that names the setting and the form it must have. The key itself is never written to a
// log.

#include <string>

namespace engine {
class Resources;
}

namespace Kaveli::Ads {

struct AdSettings {
  static constexpr const char* kResourcePath = "Settings/Ads";

  std::string MAX_SDK_KEY;                  // 86 characters of ASCII letters, digits, '-' and '_'
  std::string MAX_INTERSTITIAL_AD_UNIT_ID;  // 16 lower-case hexadecimal digits
  std::string MAX_REWARDED_AD_UNIT_ID;      // 16 lower-case hexadecimal digits
  std::string MAX_BANNER_AD_UNIT_ID;        // 16 lower-case hexadecimal digits

  static bool IsSdkKey(const std::string& text);
  static bool IsAdUnitId(const std::string& text);

  // Reads and checks the settings; false with the reason when the file is missing or a value is not of its
  // form.
  static bool Load(engine::Resources& resources, AdSettings& out, std::string& error);
  // Checks values already read; false with the reason.
  bool Check(std::string& error) const;
  // A reader's message about the settings file without what it quotes of the file: a syntax error inside the
  // key's text would quote the key.
  static std::string WithoutQuote(std::string message);
};

}  // namespace Kaveli::Ads
