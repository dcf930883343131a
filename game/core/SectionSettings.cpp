/*
 * Reads and writes persistent settings straight through the one bound store, with the named
 * accessors funnelling into GetBool, SetBool, GetText and SetText. Bind has to come before the
 * first use. Writes go through guardedWrite, which turns a StoreError into a log line, so a
 * setter's caller is not told that the value was lost. The failure flag is shared by all keys and
 * by the grouping calls, not kept per setting.
 */
#include "game/core/SectionSettings.h"

#include "engine/core/ErrorLog.h"
#include "engine/store/KeyValueStore.h"

namespace Kaveli::Quarn {

namespace {
engine::KeyValueStore* g_store = nullptr;
engine::ErrorLog* g_log = nullptr;
bool g_failing = false;  // the last write failed

// Catches StoreError alone; anything else `write` throws passes to the caller and leaves the flag
// as it was. Three failures followed by a success log two lines: the first failure sets g_failing,
// the next two find it set, and the success clears it, whichever key it was for.
template <class F>
void guardedWrite(std::string_view key, F&& write) {
  try {
    write();
  } catch (const engine::StoreError& e) {
    if (!g_failing && g_log)
      g_log->write("ERROR: Saving '" + std::string(key) + "' failed (" + e.what() +
                   "); the game goes on and saves again at the next change");
    g_failing = true;
    return;
  }
  if (g_failing && g_log) g_log->write("Saving works again");
  g_failing = false;
}

// Prefix "GiftLevel" with id 12 gives "GiftLevel12". The result is a saved key, so another format
// would make flags already stored read as false.
std::string withId(const char* prefix, int32_t id) {
  return std::string(prefix) + std::to_string(id);
}
}  // namespace

void SectionSettings::Bind(engine::KeyValueStore* store, engine::ErrorLog* log) {
  g_store = store;
  g_log = log;
  // A new binding starts afresh, so its first failure is logged even if the former store was
  // failing.
  g_failing = false;
}
engine::KeyValueStore* SectionSettings::Store() {
  return g_store;
}
bool SectionSettings::HasKey(std::string_view key) {
  return g_store && g_store->has(key);
}

// `writes` runs in every case: without a store, or when beginGroup fails, it runs ungrouped and
// endGroup is left out. Setters called inside it still swallow their own StoreErrors, so one
// failed write does not stop the later ones.
void SectionSettings::WriteTogether(std::string_view what, const std::function<void()>& writes) {
  // Held locally so that endGroup reaches the store that began the group, even if `writes` calls
  // Bind.
  engine::KeyValueStore* store = g_store;
  bool grouped = false;
  if (store)
    guardedWrite(what, [&] {
      store->beginGroup();
      // Reached only when beginGroup did not throw, which keeps begin and end paired.
      grouped = true;
    });
  // Kept however `writes` leaves: an exception from game code keeps what was written so far, as without the
  // group.
  struct End {
    engine::KeyValueStore* store;
    bool grouped;
    std::string_view what;
    // The guard matters here: a StoreError leaving a destructor would terminate the program.
    ~End() {
      if (grouped) guardedWrite(what, [this] { store->endGroup(); });
    }
  };
  const End end{store, grouped, what};
  writes();
}

bool SectionSettings::GetBool(std::string_view key, bool fallback) {
  if (!g_store) return fallback;
  const auto v = g_store->getInt(key);
  if (!v) return fallback;
  // The fallback covers absence only: a stored 0 or 2 is false even when `fallback` is true.
  return *v == 1;
}
void SectionSettings::SetBool(std::string_view key, bool value) {
  if (g_store) guardedWrite(key, [&] { g_store->setInt(key, value ? 1 : 0); });
}
std::string SectionSettings::GetText(std::string_view key) {
  return g_store ? g_store->getText(key, "") : "";
}
void SectionSettings::SetText(std::string_view key, std::string_view value) {
  if (g_store) guardedWrite(key, [&] { g_store->setText(key, value); });
}

std::string SectionSettings::Data() {
  return GetText(KEY_DATA);
}
void SectionSettings::Data(std::string_view json) {
  SetText(KEY_DATA, json);
}
std::string SectionSettings::DataLevelNormal() {
  return GetText(KEY_DATA_LEVEL_NORMAL);
}
void SectionSettings::DataLevelNormal(std::string_view json) {
  SetText(KEY_DATA_LEVEL_NORMAL, json);
}
std::string SectionSettings::RoomData() {
  return GetText(KEY_ROOM_DATA);
}
void SectionSettings::RoomData(std::string_view json) {
  SetText(KEY_ROOM_DATA, json);
}
std::string SectionSettings::PremiumData() {
  return GetText(KEY_PREMIUM_DATA);
}
void SectionSettings::PremiumData(std::string_view json) {
  SetText(KEY_PREMIUM_DATA, json);
}

bool SectionSettings::SoundEnable() {
  return GetBool(KEY_SOUND, true);
}
void SectionSettings::SoundEnable(bool value) {
  SetBool(KEY_SOUND, value);
}
bool SectionSettings::MusicEnable() {
  return GetBool(KEY_MUSIC, true);
}
void SectionSettings::MusicEnable(bool value) {
  SetBool(KEY_MUSIC, value);
}
bool SectionSettings::HasTutorial() {
  return GetBool(KEY_TUTORIAL, false);
}
void SectionSettings::HasTutorial(bool value) {
  SetBool(KEY_TUTORIAL, value);
}
bool SectionSettings::HasTutorialDecor() {
  return GetBool(KEY_TUTORIAL_DECOR, false);
}
void SectionSettings::HasTutorialDecor(bool value) {
  SetBool(KEY_TUTORIAL_DECOR, value);
}
bool SectionSettings::HasTutorialDecorStep2() {
  return GetBool(KEY_TUTORIAL_DECOR_STEP2, false);
}
void SectionSettings::HasTutorialDecorStep2(bool value) {
  SetBool(KEY_TUTORIAL_DECOR_STEP2, value);
}
bool SectionSettings::HasRate() {
  return GetBool(KEY_RATE, false);
}
void SectionSettings::HasRate(bool value) {
  SetBool(KEY_RATE, value);
}

bool SectionSettings::GetHasshowGift(int32_t id) {
  return GetBool(withId(PREFIX_GIFT_LEVEL, id), false);
}
void SectionSettings::SetHasShowGift(int32_t id) {
  SetBool(withId(PREFIX_GIFT_LEVEL, id), true);
}
bool SectionSettings::GetHasShowUnlocPremium(int32_t id) {
  return GetBool(withId(PREFIX_UNLOCK_PREMIUM, id), false);
}
void SectionSettings::SetHasShowUnlocPremium(int32_t id) {
  SetBool(withId(PREFIX_UNLOCK_PREMIUM, id), true);
}

}  // namespace Kaveli::Quarn
