/*
 * Turns a data folder into a SaveState. The store is opened, in place or as a copy, its integer
 * rows and four records are read, the records that parsed are checked against their own limits,
 * and the logs are read on from where the last call stopped. What is found wrong is added to the
 * faults and reading goes on, so a save that does not open still has its logs checked. LogMarks is
 * the state kept between calls: pass the same object for the same folder each time, as a fresh one
 * starts every log at byte 0.
 */
#include "tests/reliability/SaveState.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/reflect/JsonText.h"
#include "engine/store/RecordJson.h"
#include "engine/store/SqliteStore.h"
#include "game/core/SectionSettings.h"

namespace quarn_reliability {

namespace fs = std::filesystem;
using namespace Kaveli::Quarn;

namespace {

// These logs are checked line by line as JSON; error.log is plain text and goes through
// readErrorLog instead.
constexpr const char* kReportLogs[] = {"analytics.jsonl", "attribution.jsonl"};

// Read as binary so that the text's size is a count of bytes, which the log marks rely on. A file
// that cannot be opened gives an empty text.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The record's text must read with the game's own type and be exactly the text the game writes for what it
// read: a record half written, or written by something else, is a fault.
template <class T>
void readRecord(const engine::KeyValueStore& store, const char* key, std::optional<T>& out,
                std::vector<std::string>& faults) {
  // An absent record leaves `out` empty and is no fault here: only a comparison with an earlier
  // state can tell whether it was lost.
  if (!store.has(key)) return;
  const auto text = store.getText(key);
  if (!text) {
    faults.push_back(std::string("the record '") + key + "' is not a text");
    return;
  }
  T record;
  std::string error;
  if (!engine::fromRecordJson(*text, record, &error)) {
    faults.push_back(std::string("the record '") + key + "' does not parse (" + error + "): " + *text);
    return;
  }
  // The comparison is byte for byte, so the right fields in another order are a fault too. The
  // record is still handed out, and its values are checked as well.
  if (engine::toRecordJson(record) != *text)
    faults.push_back(std::string("the record '") + key + "' is not in the game's own form: " + *text);
  out = record;
}

void checkUser(const UserData& u, std::vector<std::string>& faults) {
  if (u.Coin < 0) faults.push_back("coins are negative: " + std::to_string(u.Coin));
  if (u.FailCount < 0) faults.push_back("the fail count is negative: " + std::to_string(u.FailCount));
  // NaN compares false with everything, so `< 0` alone would let it pass.
  if (!std::isfinite(u.playingTime) || u.playingTime < 0)
    faults.push_back("the playing time is not a time: " + std::to_string(u.playingTime));
}

void checkLevel(const LevelData& d, int levelCount, std::vector<std::string>& faults) {
  const std::string shown = engine::toRecordJson(d);
  if (d.Count != levelCount)
    faults.push_back("the level record counts " + std::to_string(d.Count) + " levels, not " +
                     std::to_string(levelCount) + ": " + shown);
  // Levels count from 0: with a Count of 40 the highest LastProcessing is 39, and once the final
  // level is won LastWin is 39 as well.
  if (!(0 <= d.LastWin && d.LastWin <= d.LastProcessing && d.LastProcessing < d.Count))
    faults.push_back("the level record breaks 0 <= LastWin <= LastProcessing < Count: " + shown);
  // The frontier is the level after the last won, or the last won itself (before the first win, and once
  // the final level is won).
  if (d.LastProcessing > d.LastWin + 1)
    faults.push_back("the frontier is past the level after the last won: " + shown);
  // An earlier level may be current, as in a replay: with LastProcessing 5, a Current of 3 passes
  // and 6 does not.
  if (d.Current < 0 || d.Current > d.LastProcessing)
    faults.push_back("the current level is not a reached one: " + shown);
}

void checkRoom(const Room& room, std::vector<std::string>& faults) {
  for (const RoomObject& slot : room.roomObjects)
    for (const RoomValue& v : slot.ListValue)
      if (v.typePriceRoom == TypePriceRoom::Default && !v.isActive)
        faults.push_back("the free choice " + std::to_string(v.idValue) + " of slot " +
                         std::to_string(slot.IdObj) + " is not owned");
}

void checkPremium(const Premium& premium, std::vector<std::string>& faults) {
  for (const PremiumObj& story : premium.ListPremium) {
    const auto n = static_cast<int32_t>(story.ListLevel.size());
    // A story without levels has no index that could be in range, so it is not judged.
    if (n == 0) continue;
    if (story.CurrentIndex < 0 || story.CurrentIndex >= n || story.LastWinIndex < 0 ||
        story.LastWinIndex >= n)
      faults.push_back("premium story " + std::to_string(story.id) + " has an index outside its " +
                       std::to_string(n) + " levels: " + engine::toRecordJson(story));
  }
}

// Every line written since the last check is one whole JSON object, except that a kill may have torn the
// last one.
void checkReportLog(const fs::path& file, bool live, LogMarks& marks, std::vector<std::string>& faults) {
  // The mark is found by file name alone, without the folder, so one LogMarks cannot serve two
  // data folders.
  LogMarks::Mark& mark = marks.logs[file.filename().string()];
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  const std::string text = readFile(file);
  if (text.size() < mark.checkedUpTo) {
    faults.push_back(file.filename().string() + " got shorter: " + std::to_string(text.size()) +
                     " bytes, was " + std::to_string(mark.checkedUpTo));
    // Moving the mark back to the new end reports the loss once, and later lines are checked from
    // there.
    mark.checkedUpTo = text.size();
    return;
  }
  size_t at = mark.checkedUpTo;
  bool first = true;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos && live) {
      // Still being written (a reader can see part of a write that crosses a page).
      if (!first) mark.endedTorn = false;
      // The mark stops at the start of the unfinished line, not at the end of the text, so the
      // next call parses that line from its first byte.
      mark.checkedUpTo = at;
      return;
    }
    if (end == std::string::npos) {
      // The last line has no end: torn by the kill. The next run ends it before writing.
      ++marks.tornLines;
      mark.endedTorn = true;
      // The torn part counts as checked. When the next run appends a line end and then its own
      // line, the next check starts right at that line end and sees an empty line first.
      mark.checkedUpTo = text.size();
      return;
    }
    const std::string line = text.substr(at, end - at);
    // A torn line checked before is ended by the next run: the rest of it, here, is an empty line.
    const bool endOfTorn = first && mark.endedTorn && line.empty();
    // Only the first line of a call can be excused this way; an empty line further on is no JSON
    // object and becomes a fault.
    if (!endOfTorn) {
      // Stays false both when parsing throws and when the line is valid JSON of another kind, such
      // as an array.
      bool whole = false;
      try {
        whole = engine::parseJsonText(line).is_object();
      } catch (const std::exception&) {
      }
      if (!whole)
        faults.push_back(file.filename().string() + " has a torn or broken line at byte " +
                         std::to_string(at) + ": " + line.substr(0, 160));
    }
    first = false;
    at = end + 1;
  }
  mark.endedTorn = false;
  mark.checkedUpTo = text.size();
}

bool isOneWayFlag(const std::string& key) {
  // The switches are matched by their full key, the last two by how the key begins, so that
  // numbered keys such as GiftLevel2 are covered.
  return key == SectionSettings::KEY_TUTORIAL || key == SectionSettings::KEY_TUTORIAL_DECOR ||
         key == SectionSettings::KEY_TUTORIAL_DECOR_STEP2 || key == SectionSettings::KEY_RATE ||
         key.rfind(SectionSettings::PREFIX_GIFT_LEVEL, 0) == 0 ||
         key.rfind(SectionSettings::PREFIX_UNLOCK_PREMIUM, 0) == 0;
}

// The lines the game logged since the last read (beside a running game: the lines it has ended).
void readErrorLog(const fs::path& file, bool live, LogMarks& marks, std::vector<std::string>& lines) {
  LogMarks::Mark& mark = marks.logs[file.filename().string()];
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  std::string text = readFile(file);
  if (live) text.erase(text.find_last_of('\n') + 1);  // npos + 1 == 0: nothing ended yet
  // A shorter error log is read again from its start; unlike in the report logs, this is no fault.
  if (text.size() < mark.checkedUpTo) mark.checkedUpTo = 0;
  std::stringstream in(text.substr(mark.checkedUpTo));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  mark.checkedUpTo = text.size();
}

}  // namespace

SaveState readSaveState(const fs::path& dataDir, const ReadOptions& options, LogMarks& marks) {
  SaveState s;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives no entries instead of an exception.
  for (const auto& entry : fs::directory_iterator(dataDir, ec))
    if (entry.path().filename().string().rfind("save.db.damaged", 0) == 0)
      s.faults.push_back("the save was found damaged and moved aside: " + entry.path().filename().string());

  fs::path file = dataDir / "save.db";
  if (!options.copyTo.empty()) {
    // Everything in `copyTo` is deleted, so that a write-ahead log from an earlier check is never
    // paired with the new copy of the save.
    fs::remove_all(options.copyTo, ec);
    fs::create_directories(options.copyTo, ec);
    // Writes not yet folded into save.db are only in save.db-wal. In the unit test the file alone
    // would give 100 coins, the two together give 250.
    for (const char* part : {"save.db", "save.db-wal"})
      if (fs::exists(dataDir / part, ec)) fs::copy_file(dataDir / part, options.copyTo / part, ec);
    file = options.copyTo / "save.db";
  }
  std::unique_ptr<engine::SqliteStore> store;
  try {
    store = std::make_unique<engine::SqliteStore>(file.string());
    s.opened = true;
  } catch (const std::exception& e) {
    s.faults.push_back(std::string("the save does not open: ") + e.what());
  }
  if (store) {
    std::vector<engine::KeyValueStore::Entry> rows;
    try {
      // If this throws, `rows` stays empty, but the four records are still looked up by key below.
      rows = store->all();
    } catch (const std::exception& e) {
      s.faults.push_back(std::string("the save's rows cannot all be read: ") + e.what());
    }
    for (const auto& row : rows) {
      if (!row.damage.empty()) {
        s.faults.push_back("a damaged row '" + row.key + "': " + row.damage);
        continue;
      }
      // Tested before the integer filter, so that text rows are seen too. The suffix is 8
      // characters long, so the size test asks for a name in front of it.
      if (row.key.size() > 8 && row.key.ends_with(".damaged"))
        s.faults.push_back("a record was found damaged at a start: '" + row.key + "'");
      if (!row.isInt) continue;
      s.ints[row.key] = row.intValue;
      // Sound and music may go back to 0, unlike the one-way flags, but they too hold only 0 or 1.
      if ((isOneWayFlag(row.key) || row.key == SectionSettings::KEY_SOUND ||
           row.key == SectionSettings::KEY_MUSIC) &&
          row.intValue != 0 && row.intValue != 1)
        s.faults.push_back("the switch '" + row.key + "' holds " + std::to_string(row.intValue));
    }
    readRecord(*store, SectionSettings::KEY_DATA, s.user, s.faults);
    readRecord(*store, SectionSettings::KEY_DATA_LEVEL_NORMAL, s.level, s.faults);
    readRecord(*store, SectionSettings::KEY_ROOM_DATA, s.room, s.faults);
    readRecord(*store, SectionSettings::KEY_PREMIUM_DATA, s.premium, s.faults);
  }
  if (s.user) checkUser(*s.user, s.faults);
  // The count comes from the options, not from the record, so a record that agrees only with
  // itself is still caught.
  if (s.level) checkLevel(*s.level, options.levelCount, s.faults);
  if (s.room) checkRoom(*s.room, s.faults);
  if (s.premium) checkPremium(*s.premium, s.faults);

  {
    // Without the file the identity stays empty, which is no fault here.
    std::ifstream in(dataDir / "device_id");
    std::getline(in, s.deviceId);
  }
  for (const char* log : kReportLogs) checkReportLog(dataDir / log, options.live, marks, s.faults);
  readErrorLog(dataDir / "error.log", options.live, marks, s.errorLines);
  return s;
}

// Gives other files the same test the switch check above uses, so that there is one list of flags
// to keep.
bool oneWayFlag(const std::string& key) {
  return isOneWayFlag(key);
}

}  // namespace quarn_reliability
