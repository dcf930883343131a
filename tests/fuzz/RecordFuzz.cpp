// Fuzzes the saved-record reader with the game's four records: whatever the text, reading it either fails
// (the record is damaged and left as it was) or gives a record whose own text reads back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/RecordJson.h"
#include "game/core/SavedRecords.h"

namespace {

template <class T>
void readWriteRead(std::string_view text) {
  T record, again;
  if (!engine::fromRecordJson(text, record)) return;
  const std::string written = engine::toRecordJson(record);
  std::string error;
  if (!engine::fromRecordJson(written, again, &error) || engine::toRecordJson(again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  readWriteRead<Kaveli::Quarn::UserData>(text);
  readWriteRead<Kaveli::Quarn::LevelData>(text);
  readWriteRead<Kaveli::Quarn::Room>(text);
  readWriteRead<Kaveli::Quarn::Premium>(text);
  return 0;
}
