#pragma once
// A small file written whole or not at all: the text goes to "FILE.part" beside it, reaches the disk, and is
// then renamed into place, so a kill or a full disk leaves the old file or the new one, never half of one. A
// link put where the part goes is refused, and one at FILE is replaced rather than written through.

#include <string>
#include <string_view>

namespace engine {

// False with `error` ("cannot write 'FILE': why") when the file could not be written; the part is removed.
bool writeFileWhole(const std::string& file, std::string_view text, std::string& error);

}  // namespace engine
