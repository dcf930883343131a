// Writing one saved record: our path (encode through the record's description, then SqliteStore) against a
// raw SQLite upsert of the same, already encoded text, on a database with the same settings.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "bench/BenchDir.h"
#include "engine/store/RecordJson.h"
#include "engine/store/SqliteStore.h"

namespace {

// Shaped like the room record: the largest one the game writes at each change.
struct Choice {
  int idValue = 0;
  bool isActive = false;
  int typePriceRoom = 0;
  static void describe(engine::TypeBuilder<Choice>& t) {
    t.field("idValue", &Choice::idValue);
    t.field("isActive", &Choice::isActive);
    t.field("typePriceRoom", &Choice::typePriceRoom);
  }
};

struct Slot {
  int IdObj = 0;
  int IdValue = 0;
  std::vector<Choice> ListValue;
  static void describe(engine::TypeBuilder<Slot>& t) {
    t.field("IdObj", &Slot::IdObj);
    t.field("IdValue", &Slot::IdValue);
    t.field("ListValue", &Slot::ListValue);
  }
};

struct Room {
  std::vector<Slot> roomObjects;
  static void describe(engine::TypeBuilder<Room>& t) { t.field("roomObjects", &Room::roomObjects); }
};

Room sampleRoom() {
  Room room;
  for (int s = 0; s < 12; ++s) {
    Slot slot{s + 1, s % 3, {}};
    for (int c = 0; c < 3; ++c) slot.ListValue.push_back(Choice{c, c <= s % 3, c % 3});
    room.roomObjects.push_back(slot);
  }
  return room;
}

void BM_SaveRecord_Ours(benchmark::State& state) {
  engine::SqliteStore store(bench::freshDatabase("ours.db"));
  Room room = sampleRoom();
  for (auto _ : state) {
    room.roomObjects[0].IdValue ^= 1;  // a change, as when the player picks a choice
    store.setText("RoomData", engine::toRecordJson(room));
  }
  state.counters["bytes"] = static_cast<double>(engine::toRecordJson(room).size());
}
BENCHMARK(BM_SaveRecord_Ours);

void BM_SaveRecord_RawSqlite(benchmark::State& state) {
  const std::string file = bench::freshDatabase("raw.db");
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                  nullptr);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL;"
               "PRAGMA synchronous=FULL;"
               "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v3(db, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=?2",
                     -1, SQLITE_PREPARE_PERSISTENT, &put, nullptr);
  Room room = sampleRoom();
  const std::string texts[2] = {engine::toRecordJson(room),
                                (room.roomObjects[0].IdValue ^= 1, engine::toRecordJson(room))};
  int which = 0;
  for (auto _ : state) {
    const std::string& text = texts[which ^= 1];
    sqlite3_bind_text(put, 1, "RoomData", -1, SQLITE_STATIC);
    sqlite3_bind_text(put, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    if (sqlite3_step(put) != SQLITE_DONE) state.SkipWithError("upsert failed");
    sqlite3_reset(put);
  }
  state.counters["bytes"] = static_cast<double>(texts[0].size());
  sqlite3_finalize(put);
  sqlite3_close(db);
}
BENCHMARK(BM_SaveRecord_RawSqlite);

// The encoding alone, to show how the write splits between the codec and the database.
void BM_EncodeRecord_Ours(benchmark::State& state) {
  Room room = sampleRoom();
  for (auto _ : state) benchmark::DoNotOptimize(engine::toRecordJson(room));
}
BENCHMARK(BM_EncodeRecord_Ours);

}  // namespace

BENCHMARK_MAIN();
