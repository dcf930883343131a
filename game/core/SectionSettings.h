#pragma once
// The persistent switches, flags and record texts, straight over the key-value store: every read and write
// goes to the store, nothing is cached. Booleans are stored as 1 and 0 and read as true exactly when the
// stored integer is 1; an absent key reads as the default. The store is bound once at boot.
//
// A write that fails (a full disk, a read-only save) does not stop the caller: the game goes on with what it
// holds in memory, and since records are written whole, the next save of a record writes its true value
// again. The failure is logged once, and once more when saving works again, not at every attempt.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
class ErrorLog;
}  // namespace engine

namespace Kaveli::Quarn {

class SectionSettings {
 public:
  SectionSettings() = delete;

  static constexpr const char* KEY_DATA = "Data";
  static constexpr const char* KEY_DATA_LEVEL_NORMAL = "DataLevelNormal";
  static constexpr const char* KEY_ROOM_DATA = "RoomData";
  static constexpr const char* KEY_PREMIUM_DATA = "PremiumData";
  static constexpr const char* KEY_SOUND = "SoundEnable";
  static constexpr const char* KEY_MUSIC = "MusicEnable";
  static constexpr const char* KEY_TUTORIAL = "Tutorial_Done_Key";
  static constexpr const char* KEY_TUTORIAL_DECOR = "Tutorial_Decor";
  static constexpr const char* KEY_TUTORIAL_DECOR_STEP2 = "Tutorial_DecorStep2";
  static constexpr const char* KEY_RATE = "RateKey";
  static constexpr const char* PREFIX_GIFT_LEVEL = "GiftLevel";
  static constexpr const char* PREFIX_UNLOCK_PREMIUM = "UnlocPremium";

  // The store every accessor uses and the log that hears of failed writes; null unbinds (accessors then read
  // defaults and drop writes).
  static void Bind(engine::KeyValueStore* store, engine::ErrorLog* log = nullptr);
  static engine::KeyValueStore* Store();
  static bool HasKey(std::string_view key);

  // The four record texts (JSON); test presence with HasKey first.
  static std::string Data();
  static void Data(std::string_view json);
  static std::string DataLevelNormal();
  static void DataLevelNormal(std::string_view json);
  static std::string RoomData();
  static void RoomData(std::string_view json);
  static std::string PremiumData();
  static void PremiumData(std::string_view json);

  static bool SoundEnable();  // default true
  static void SoundEnable(bool value);
  static bool MusicEnable();  // default true
  static void MusicEnable(bool value);
  static bool HasTutorial();  // the first-run start into level play has happened
  static void HasTutorial(bool value);
  static bool HasTutorialDecor();
  static void HasTutorialDecor(bool value);
  static bool HasTutorialDecorStep2();
  static void HasTutorialDecorStep2(bool value);
  static bool HasRate();  // the rating popup has been shown
  static void HasRate(bool value);

  // Per won level (0-based index): the decor gift has been offered; the premium-unlock offer has been shown.
  static bool GetHasshowGift(int32_t id);
  static void SetHasShowGift(int32_t id);
  static bool GetHasShowUnlocPremium(int32_t id);
  static void SetHasShowUnlocPremium(int32_t id);

  // Runs `writes` so that what they save is kept together: all of it, or none should the game be killed
  // before it is kept (a purchase: the coins paid and the thing bought). `what` names it in the log when it
  // cannot be kept; the game goes on as after any failed write.
  static void WriteTogether(std::string_view what, const std::function<void()>& writes);

  static bool GetBool(std::string_view key, bool fallback);
  static void SetBool(std::string_view key, bool value);
  static std::string GetText(std::string_view key);
  static void SetText(std::string_view key, std::string_view value);
};

}  // namespace Kaveli::Quarn
