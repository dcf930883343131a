/*
 * Runs one `quarn save` command against the save file in a data folder. It checks the words first,
 * then reads any import file, takes the folder lock for writing commands, and opens the store or,
 * for reading a damaged or half-recovered save, a salvaged list of rows. Each command then works
 * on one of those two sources. Results go to `out` and messages to `err`; the status is 0 for
 * success, 1 for failure or damage and 2 for wrong usage.
 */
#include "app/SaveTool.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "app/SaveImport.h"
#include "app/Session.h"
#include "app/StateDump.h"
#include "engine/reflect/JsonText.h"
#include "engine/store/FolderLock.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreRecovery.h"
#include "engine/store/WholeFile.h"

namespace quarn_app {

namespace {

using Entry = engine::KeyValueStore::Entry;

// True only when the whole word is a signed 64-bit integer. "12x", "+5", "1.5" and numbers out of
// range give false, and `set` then stores them as text.
bool asInteger(const std::string& s, int64_t& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

void printValue(const Entry& e, std::ostream& out) {
  if (e.isInt)
    out << e.intValue;
  else
    out << e.text;
}

// One line per damaged row; the number of them.
int reportDamage(const std::vector<Entry>& rows, std::ostream& err) {
  int damaged = 0;
  for (const Entry& e : rows)
    if (!e.damage.empty()) {
      err << "quarn save: " << damagedRowName(e) << " is damaged (" << e.damage << ")\n";
      ++damaged;
    }
  return damaged;
}

// Checks kind and size before loading, so a folder or a huge file is refused without being read
// into memory.
bool readImportFile(const std::string& file, std::vector<Entry>& entries, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "cannot read " + file;
    return false;
  }
  // A size that cannot be read is refused along with one that is too large.
  if (const auto size = std::filesystem::file_size(file, ec); ec || size > kMaxImportFileBytes) {
    error = file + ": over " + std::to_string(kMaxImportFileBytes >> 20) + " MiB, far more than a save holds";
    return false;
  }
  std::ifstream f(file, std::ios::binary);
  std::stringstream text;
  text << f.rdbuf();
  // `f` fails when the file could not be opened. An empty file sets the fail bit on `text`
  // instead, so it passes here and is left to the JSON parser to judge.
  if (!f) {
    error = "cannot read " + file;
    return false;
  }
  if (!readImport(text.str(), entries, error)) {
    error = file + ": " + error;
    return false;
  }
  return true;
}

}  // namespace

int runSaveTool(const std::string& dataDir, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err) {
  const std::string usage =
      "usage: quarn save list | get KEY | set [--text] KEY VALUE | delete KEY | export FILE | import FILE "
      "[--data-dir DIR]";
  if (args.empty()) {
    err << usage << "\n";
    return 2;
  }
  const std::string& cmd = args[0];
  std::vector<std::string> rest(args.begin() + 1, args.end());
  bool forceText = false;
  // The flag counts only straight after `set`. To save under a key that is itself called --text,
  // give it twice: set --text --text VALUE.
  if (cmd == "set" && !rest.empty() && rest[0] == "--text") {
    forceText = true;
    rest.erase(rest.begin());
  }
  // An unknown command also gets 1 here; the lookup in `known` below is what turns it away.
  const size_t want = cmd == "list" ? 0 : cmd == "set" ? 2 : 1;
  static const std::set<std::string> known{"list", "get", "set", "delete", "export", "import"};
  if (!known.count(cmd) || rest.size() != want) {
    err << usage << "\n";
    return 2;
  }

  const std::string file = saveFileIn(dataDir);
  const bool writes = cmd == "set" || cmd == "delete" || cmd == "import";
  if (!writes && !std::filesystem::exists(file)) {
    // Reading a folder that holds no save: nothing is saved yet, and nothing is created.
    if (cmd == "get") {
      err << "no key " << rest[0] << " in " << file << "\n";
      return 1;
    }
    if (cmd == "export") {
      const std::string empty = "{}\n";
      // "-" sends the export to `out` instead of a file.
      if (rest[0] == "-") {
        out << empty;
      } else if (std::string error; !engine::writeFileWhole(rest[0], empty, error)) {
        err << error << "\n";
        return 1;
      }
    }
    return 0;
  }

  // The import file is read and checked before the save is opened for writing.
  std::vector<Entry> imported;
  if (cmd == "import") {
    std::string error;
    if (!readImportFile(rest[0], imported, error)) {
      err << error << "\n";
      return 1;
    }
  }

  // Writing waits for the game to be closed: two programs writing one save lose each other's changes.
  std::unique_ptr<engine::FolderLock> lock;
  // Held until the function returns. `lock` is declared before `store`, so the store is destroyed
  // first and the folder is still locked while it closes.
  if (writes) {
    std::string error;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!(lock = engine::FolderLock::take(dataDir, error))) {
      err << "quarn save: " << error << "; close it before changing its saved data\n";
      return 1;
    }
  }

  std::unique_ptr<engine::SqliteStore> store;
  std::optional<engine::Salvage> salvage;  // what can still be read of a damaged save
  try {
    if (writes) {
      // The game's recovery of a damaged save, cut short by a kill, is finished before anything is written:
      // its fresh save would otherwise go in place over these writes at the game's next start.
      if (const std::string line = engine::finishRecovery(file); !line.empty())
        err << "quarn save: finished the game's recovery of a damaged save: " << line << "\n";
    } else if (const std::string fresh = engine::pendingRecovery(file); !fresh.empty()) {
      // A reading command leaves the unfinished recovery as it is and only shows the rows of the
      // fresh save.
      salvage = engine::salvageRows(fresh);
      err << "quarn save: the game's recovery of a damaged save was cut short; these are the rows of its "
             "fresh save, which the game puts in place at its next start\n";
    }
    // From here on exactly one of `salvage` and `store` is set. Writing commands never get past
    // this block with a salvage, so they use `store` directly.
    if (!salvage) store = std::make_unique<engine::SqliteStore>(file);
  } catch (const engine::StoreDamaged& damaged) {
    // Writing to a damaged save is refused, while reading goes on with whatever rows can be
    // salvaged.
    err << "quarn save: " << damaged.what() << "\n";
    if (writes) {
      err << "quarn save: nothing was changed; start the game once: it keeps the damaged file aside and "
             "carries "
             "every row it can read into a fresh save\n";
      return 1;
    }
    salvage = engine::salvageRows(file);
    err << "quarn save: " << salvage->rows.size() << " rows can still be read; lost: " << salvage->lost()
        << "\nquarn save: the game keeps the damaged file aside and carries these rows into a fresh save at "
           "its "
           "next start\n";
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
  // The rows to show: the store's, or those that could be saved from a damaged file (the status is then 1).
  auto readRows = [&] {
    if (!salvage) return store->all();
    std::vector<Entry> rows = salvage->rows;
    return rows;
  };
  // Output taken from salvaged rows still ends with status 1, so a calling script can tell that it
  // may be incomplete.
  const int damagedStatus = salvage ? 1 : 0;

  try {
    if (cmd == "list") {
      const auto rows = readRows();
      for (const auto& e : rows) {
        // Damaged rows stay out of the listing and are reported on `err` after it, which also
        // makes the status 1.
        if (!e.damage.empty()) continue;
        out << e.key << " = ";
        printValue(e, out);
        out << "\n";
      }
      return reportDamage(rows, err) ? 1 : damagedStatus;
    } else if (cmd == "get") {
      const auto rows = readRows();
      const Entry* found = nullptr;
      // One key can have several rows in a damaged save. A healthy row replaces a damaged one
      // found earlier, and a damaged row never replaces a healthy one.
      for (const auto& e : rows)
        if (e.key == rest[0] && (!found || e.damage.empty())) found = &e;
      if (!found) {
        err << "no key " << rest[0] << "\n";
        return 1;
      }
      if (!found->damage.empty()) {
        err << "quarn save: " << damagedRowName(*found) << " is damaged (" << found->damage << ")\n";
        return 1;
      }
      printValue(*found, out);
      out << "\n";
      return damagedStatus;
    } else if (cmd == "set") {
      int64_t v = 0;
      // `set lives 12` stores an integer, `set --text lives 12` the text "12".
      if (!forceText && asInteger(rest[1], v))
        store->setInt(rest[0], v);
      else
        store->setText(rest[0], rest[1]);
    } else if (cmd == "delete") {
      // A missing key is reported as an error, so a mistyped name does not look like a successful
      // delete.
      if (!store->has(rest[0])) {
        err << "no key " << rest[0] << "\n";
        return 1;
      }
      store->remove(rest[0]);
    } else if (cmd == "export") {
      // Read everything first: a save that cannot be read writes no backup at all.
      const auto rows = readRows();
      // With no row salvaged, stop before writing, so an earlier good backup under that name is
      // not replaced by an empty one.
      if (salvage && rows.empty()) {
        err << "quarn save: nothing to export\n";
        return 1;
      }
      // Only a warning: the export goes on. Damaged rows are left out here because reportDamage
      // names them below.
      for (const auto& e : rows)
        if (e.damage.empty() && !(engine::isUtf8(e.key) && (e.isInt || engine::isUtf8(e.text))))
          err << "quarn save: key " << engine::toUtf8(e.key)
              << " is not UTF-8 text; its invalid bytes are exported as U+FFFD\n";
      // The whole text is built before the target file is touched, so a failure while building it
      // leaves that file alone.
      const std::string text = engine::dumpJson(storeJson(rows), 2) + "\n";
      if (rest[0] == "-") {
        out << text;
      } else if (std::string error; !engine::writeFileWhole(rest[0], text, error)) {
        err << error << "\n";
        return 1;
      }
      // The export has been written by now; damaged rows still turn the status into 1.
      return reportDamage(rows, err) ? 1 : damagedStatus;
    } else if (cmd == "import") {
      // `imported` was fully checked before the save was opened. The count is printed only once
      // replaceAll has returned without throwing.
      store->replaceAll(imported);
      out << "imported " << imported.size() << " keys\n";
    }
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quarn_app
