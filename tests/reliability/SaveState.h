#pragma once
// What a data folder holds after a run ended, however it ended (a kill included): the save opened the way the
// game opens it, the four saved records read with the game's own record types, the flags, and the report
// logs. Reading it also lists what is wrong with the folder on its own; how one state may follow another is
// in SaveRules.h.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/SavedRecords.h"

namespace quarn_reliability {

struct SaveState {
  bool opened = false;  // the store opened (a damaged file or a failed open is a fault)
  std::optional<Kaveli::Quarn::UserData> user;
  std::optional<Kaveli::Quarn::LevelData> level;
  std::optional<Kaveli::Quarn::Room> room;
  std::optional<Kaveli::Quarn::Premium> premium;
  std::map<std::string, int64_t> ints;  // every integer row: the switches and flags
  std::string deviceId;                 // the analytics identity of the install (device_id), once made
  std::vector<std::string> faults;      // what is wrong with the folder on its own, one line each
  std::vector<std::string> errorLines;  // lines the game logged since the last read ("ERROR: ...")
};

// How far each report log has been checked. A kill may tear the last line of a log; the next run ends that
// line before it appends, so a torn line is a fault only where a run went on writing after it.
struct LogMarks {
  struct Mark {
    uintmax_t checkedUpTo = 0;  // bytes already checked
    bool endedTorn = false;     // the checked part ended inside a line
  };
  std::map<std::string, Mark> logs;  // by file name: analytics.jsonl, attribution.jsonl, error.log
  int tornLines = 0;                 // torn last lines seen (a kill in the middle of a report's write)
};

struct ReadOptions {
  int levelCount = 40;  // the configured number of normal levels
  // Read a copy of the save made in this folder, so that the save itself stays exactly as the kill left it
  // for the next run to open (the last connection to close would tidy up its write-ahead log). Empty: read
  // the save in place, as the save tool does beside a running game.
  std::filesystem::path copyTo;
  // The game is still running and may be writing a log line at this moment: a last line without its end is
  // left to be read whole the next time, never taken for a line torn by a kill.
  bool live = false;
};

// Opens the save in `dataDir` and reads it. `marks` carries the logs' checked lengths from one call to the
// next.
SaveState readSaveState(const std::filesystem::path& dataDir, const ReadOptions& options, LogMarks& marks);

// A flag the game only ever sets: once 1, it stays 1.
bool oneWayFlag(const std::string& key);

}  // namespace quarn_reliability
