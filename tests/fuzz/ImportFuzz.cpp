// Fuzzes the reader of `quarn save import` files: a file is refused, or every entry it gives can be stored,
// and the entries written back as an export file read back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/SaveImport.h"
#include "engine/reflect/JsonText.h"
#include "engine/store/MemoryStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::KeyValueStore::Entry> entries;
  std::string error;
  if (!quarn_app::readImport(text, entries, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  engine::MemoryStore store;
  store.replaceAll(entries);  // throws (and so crashes the run) on anything the reader should have refused
  nlohmann::ordered_json exported = nlohmann::ordered_json::object();
  for (const auto& e : store.all()) {
    if (e.isInt)
      exported[e.key] = e.intValue;
    else
      exported[e.key] = e.text;
  }
  std::vector<engine::KeyValueStore::Entry> again;
  if (!quarn_app::readImport(engine::dumpJson(exported, 2), again, error) || again.size() != entries.size())
    std::abort();
  for (size_t i = 0; i < again.size(); ++i) {
    const auto &a = again[i], &b = entries[i];
    if (a.key != b.key || a.isInt != b.isInt || a.intValue != b.intValue || a.text != b.text) std::abort();
  }
  return 0;
}
