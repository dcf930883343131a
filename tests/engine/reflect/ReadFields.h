#pragma once
// A component's fields read from JSON text as a content file gives them (strictly: an unknown field is a
// fault), for tests of what a field accepts and how its faults are named.

#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/reflect/ContentError.h"
#include "engine/reflect/FieldCodecs.h"
#include "engine/reflect/ReadContext.h"

namespace quarn_test {

// Reads `text`, a JSON object of fields, into `record` as if it came from the content file `file`.
template <class T>
void readFields(T& record, const char* file, const char* text) {
  engine::ReadContext ctx(file);
  ctx.setStrict(true);
  engine::readRecordFields(&record, record.typeInfo(), nlohmann::json::parse(text), ctx, true);
}

// Each text of `faults` must fail in `read` with a content fault whose message starts with its pair.
template <class Read>
void expectContentFaults(Read read, std::initializer_list<std::pair<const char*, const char*>> faults) {
  for (const auto& [text, message] : faults) {
    SCOPED_TRACE(text);
    try {
      read(text);
      ADD_FAILURE() << "read";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
}

}  // namespace quarn_test
