#pragma once
// The file `quarn save import` reads: one JSON object whose members are the keys, each an integer (64 bits,
// signed) or a text of at most KeyValueStore::kMaxTextBytes bytes. The whole file is checked before anything
// is written, so a file that cannot be stored exactly as it is changes nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace quarn_app {

// Refused before reading: far more than a save can hold.
inline constexpr uintmax_t kMaxImportFileBytes = uintmax_t{64} << 20;

// The entries of an import file's text, sorted by key; false with `error` (one line, without the file name)
// when the text is not such a file.
bool readImport(std::string_view text, std::vector<engine::KeyValueStore::Entry>& out, std::string& error);

}  // namespace quarn_app
