#include "app/SaveTool.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Session.h"
#include "app/StateDump.h"
#include "engine/store/SqliteStore.h"

namespace quarn_app {

namespace {

bool asInteger(const std::string& s, int64_t& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

void printValue(const engine::KeyValueStore::Entry& e, std::ostream& out) {
  if (e.isInt)
    out << e.intValue;
  else
    out << e.text;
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
  if (cmd == "set" && !rest.empty() && rest[0] == "--text") {
    forceText = true;
    rest.erase(rest.begin());
  }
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
      const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
      if (rest[0] == "-")
        out << empty.dump(2) << "\n";
      else
        std::ofstream(rest[0]) << empty.dump(2) << "\n";
    }
    return 0;
  }

  std::unique_ptr<engine::SqliteStore> store;
  try {
    if (writes) std::filesystem::create_directories(dataDir);
    store = std::make_unique<engine::SqliteStore>(file);
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }

  try {
    if (cmd == "list") {
      for (const auto& e : store->all()) {
        out << e.key << " = ";
        printValue(e, out);
        out << "\n";
      }
    } else if (cmd == "get") {
      for (const auto& e : store->all())
        if (e.key == rest[0]) {
          printValue(e, out);
          out << "\n";
          return 0;
        }
      err << "no key " << rest[0] << "\n";
      return 1;
    } else if (cmd == "set") {
      int64_t v = 0;
      if (!forceText && asInteger(rest[1], v))
        store->setInt(rest[0], v);
      else
        store->setText(rest[0], rest[1]);
    } else if (cmd == "delete") {
      if (!store->has(rest[0])) {
        err << "no key " << rest[0] << "\n";
        return 1;
      }
      store->remove(rest[0]);
    } else if (cmd == "export") {
      const std::string text = storeJson(*store).dump(2) + "\n";
      if (rest[0] == "-") {
        out << text;
      } else {
        std::ofstream f(rest[0], std::ios::trunc);
        f << text;
        if (!f) {
          err << "cannot write " << rest[0] << "\n";
          return 1;
        }
      }
    } else if (cmd == "import") {
      std::ifstream f(rest[0], std::ios::binary);
      if (!f) {
        err << "cannot read " << rest[0] << "\n";
        return 1;
      }
      std::stringstream text;
      text << f.rdbuf();
      const auto j = nlohmann::json::parse(text.str(), nullptr, false);
      if (j.is_discarded() || !j.is_object()) {
        err << rest[0] << ": expected one JSON object of keys\n";
        return 1;
      }
      // Check everything before changing anything, so a bad file leaves the save as it was.
      for (auto it = j.begin(); it != j.end(); ++it)
        if (!it->is_number_integer() && !it->is_string()) {
          err << rest[0] << ": key " << it.key() << " holds a " << it->type_name()
              << "; only integers and texts can be saved\n";
          return 1;
        }
      for (const auto& e : store->all())
        if (!j.contains(e.key)) store->remove(e.key);
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_string())
          store->setText(it.key(), it->get<std::string>());
        else
          store->setInt(it.key(), it->get<int64_t>());
      }
      out << "imported " << j.size() << " keys\n";
    }
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quarn_app
