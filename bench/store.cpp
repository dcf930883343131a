// Writing one saved record: our path (encode through the record's description, then SqliteStore) against a
// raw SQLite upsert of the same, already encoded text, on a database with the same settings.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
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

// A raw SQLite connection set up exactly as SqliteStore sets up its own, with the same prepared upsert.
class RawStore {
 public:
  explicit RawStore(const std::string& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                    nullptr);
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode=WAL;"
                 "PRAGMA synchronous=FULL;"
                 "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v3(db_,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=?2",
                       -1, SQLITE_PREPARE_PERSISTENT, &put_, nullptr);
  }
  ~RawStore() {
    sqlite3_finalize(put_);
    sqlite3_close(db_);
  }
  bool put(const char* key, const std::string& text) {
    sqlite3_bind_text(put_, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_text(put_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    const bool ok = sqlite3_step(put_) == SQLITE_DONE;
    sqlite3_reset(put_);
    return ok;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
};

double median(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Each iteration writes once our way and once the raw way, alternately, and times each write on its own: a
// durable write waits on the disk, and on a shared machine that wait drifts; side by side, both writes see
// the same drift. The figures are the medians of the per-write times.
void BM_SaveRecord(benchmark::State& state) {
  engine::SqliteStore store(bench::freshDatabase("ours.db"));
  RawStore raw(bench::freshDatabase("raw.db"));
  Room room = sampleRoom();
  const std::string texts[2] = {engine::toRecordJson(room),
                                (room.roomObjects[0].IdValue ^= 1, engine::toRecordJson(room))};
  std::vector<double> ours, peer;
  int which = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    room.roomObjects[0].IdValue ^= 1;  // a change, as when the player picks a choice
    const auto t0 = Clock::now();
    store.setText("RoomData", engine::toRecordJson(room));
    const auto t1 = Clock::now();
    if (!raw.put("RoomData", texts[which ^= 1])) state.SkipWithError("upsert failed");
    const auto t2 = Clock::now();
    ours.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    peer.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count());
  }
  state.counters["ours_ns"] = median(ours);
  state.counters["raw_ns"] = median(peer);
  state.counters["bytes"] = static_cast<double>(texts[0].size());
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

// The encoding alone, to show how the write splits between the codec and the database.
void BM_EncodeRecord_Ours(benchmark::State& state) {
  Room room = sampleRoom();
  for (auto _ : state) benchmark::DoNotOptimize(engine::toRecordJson(room));
}
BENCHMARK(BM_EncodeRecord_Ours);

}  // namespace

BENCHMARK_MAIN();
