#pragma once
// `quarn save`: read and edit the saved data of a data folder, for support and QA.
//
//   list               every key and its value (integers and texts exactly as stored)
//   get KEY            the value alone
//   set KEY VALUE      an integer when VALUE is one, else a text; `set --text KEY VALUE` always stores a text
//   delete KEY
//   export FILE        every key as one JSON object (integers as numbers, texts as strings); "-" is standard
//   output import FILE        makes the saved data exactly the file's: its keys written, every other key
//   removed

#include <iosfwd>
#include <string>
#include <vector>

namespace quarn_app {

// Returns the exit status: 0 done, 1 the key or file was not there or could not be read, 2 a malformed
// command.
int runSaveTool(const std::string& dataDir, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err);

}  // namespace quarn_app
