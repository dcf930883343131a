/*
 * Turns analytics and attribution calls into JSON lines, appended to a file and kept in memory for
 * this run, and holds the install's device identifier. The logEvent overloads each build a params
 * object and meet in logParams. ReportFile has no lock of its own, so both clients call append
 * with their mutex held, which also keeps file and memory in the same order. The dependency check
 * runs on a worker that waits at a gate until the queued call or the destructor opens it;
 * gateMutex_ guards only the gate's flags, mutex_ the reported state.
 */
#include "engine/services/LocalAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "engine/reflect/JsonText.h"

#include "engine/services/MainThreadQueue.h"

namespace engine {

const char* dependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the cases above, so the caller still gets a printable name.
  return "UnavailableOther";
}

// ---- report files ----

void ReportFile::append(const nlohmann::json& line) {
  if (path_.empty()) return;
  // O_NOFOLLOW: a link put in place of the report is not written through.
  const int fd = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A file that cannot be opened costs only the line on disk; the clients still keep the report in
  // memory.
  if (fd < 0) return;
  // Closes the descriptor on every return below.
  struct Close {
    int fd;
    ~Close() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  // The length to cut back to if the write fails. With 120 bytes before and 30 of 50 written, the
  // file returns to 120.
  const off_t before = st.st_size;
  std::string text;
  if (!endChecked_ && before > 0) {
    // A run that crashed mid-write left a torn last line: end it, so that it does not take the first whole
    // line of this run with it.
    char last = '\n';
    if (::pread(fd, &last, 1, before - 1) == 1 && last != '\n') text += '\n';
  }
  text += dumpJson(line) + "\n";
  // The line goes out whole or not at all: on a full disk a short write is cut back off, so that the file
  // never holds half a report with the next one glued to it.
  size_t done = 0;
  // A write may take fewer bytes than asked, so the rest is sent from where it stopped; an
  // interrupted call is simply repeated.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (::ftruncate(fd, before) != 0) endChecked_ = false;  // look at the end again next time
      return;
    }
  }
  endChecked_ = true;
}

// Parsing runs with exceptions off, so a bad line comes back as a discarded value. Valid JSON that
// is not an object is dropped too, and a missing file gives an empty list.
std::vector<nlohmann::json> ReportFile::read(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path, std::ios::binary);
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty()) continue;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_discarded() && j.is_object()) lines.push_back(std::move(j));
  }
  return lines;
}

// ---- analytics ----

LocalAnalyticsClient::LocalAnalyticsClient(MainThreadQueue& queue, std::filesystem::path file,
                                           DependencyStatus status)
    : queue_(queue), file_(std::move(file)), status_(status) {}

// The worker uses this object, and destroying a std::thread that is still joinable ends the
// program, so the worker is released and joined first.
LocalAnalyticsClient::~LocalAnalyticsClient() {
  finishDependencyCheck(false);
}

void LocalAnalyticsClient::setLogLevel(AnalyticsLogLevel level) {
  std::lock_guard<std::mutex> lock(mutex_);
  level_ = level;
}

void LocalAnalyticsClient::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
  if (worker_.joinable()) return;  // one check per run
  worker_ = std::thread([this, done = std::move(done)] {
    bool abandoned = false;
    {
      std::unique_lock<std::mutex> lock(gateMutex_);
      // The predicate covers a gate opened before the worker got here, as well as spurious
      // wakeups.
      gate_.wait(lock, [this] { return released_; });
      abandoned = abandoned_;
    }
    if (abandoned) return;
    {
      // Set before the completion runs, so that hasDefaultApp already answers correctly inside it.
      // The lock is dropped again first, because the completion may call methods that take mutex_.
      std::lock_guard<std::mutex> lock(mutex_);
      defaultApp_ = status_ == DependencyStatus::Available;
    }
    if (done) done(status_);
  });
  queue_.post([this] { finishDependencyCheck(); });
}

// Opens the gate and waits for the worker, so the completion has returned by the time this does.
// The completion therefore must not wait for the thread that made this call.
void LocalAnalyticsClient::finishDependencyCheck(bool deliver) {
  {
    std::lock_guard<std::mutex> lock(gateMutex_);
    // The first release decides: once the gate was opened for delivery, a later call with false no
    // longer drops the completion.
    if (!released_ && !deliver) abandoned_ = true;
    released_ = true;
  }
  gate_.notify_all();
  // A thread cannot join itself, which would happen if the completion called this. After a join
  // the worker is no longer joinable, so further calls pass straight through.
  if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

bool LocalAnalyticsClient::hasDefaultApp() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return defaultApp_;
}

void LocalAnalyticsClient::setAnalyticsCollectionEnabled(bool enabled) {
  std::lock_guard<std::mutex> lock(mutex_);
  collection_ = enabled;
  file_.append({{"collection", enabled}});
}

void LocalAnalyticsClient::setUserId(const std::string& userId) {
  std::lock_guard<std::mutex> lock(mutex_);
  userId_ = userId;
  file_.append({{"user_id", userId}});
}

void LocalAnalyticsClient::setUserProperty(const std::string& name, const std::string& value) {
  std::lock_guard<std::mutex> lock(mutex_);
  // With collection off the property reaches neither memory nor the file. The user id and the
  // collection switch itself are recorded regardless.
  if (!collection_) return;
  properties_[name] = value;
  file_.append({{"user_property", name}, {"value", value}});
}

void LocalAnalyticsClient::logParams(const std::string& name, nlohmann::json params) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!collection_) return;
  nlohmann::json line = {{"event", name}, {"params", std::move(params)}};
  // Written before the move below empties the line.
  file_.append(line);
  events_.push_back(std::move(line));
}

void LocalAnalyticsClient::logEvent(const std::string& name) {
  logParams(name, nlohmann::json::object());
}

void LocalAnalyticsClient::logEvent(const std::string& name, const std::string& param,
                                    const std::string& value) {
  logParams(name, {{param, value}});
}

void LocalAnalyticsClient::logEvent(const std::string& name, const std::string& param, int64_t value) {
  // A list holding one pair whose first element is a string becomes a JSON object: "Type" and 1
  // give {"Type":1}.
  logParams(name, {{param, value}});
}

void LocalAnalyticsClient::logEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& p : params) {
    // Integers stay JSON numbers rather than text. A name given twice keeps its last value.
    if (const auto* i = std::get_if<int64_t>(&p.value))
      j[p.name] = *i;
    else
      j[p.name] = std::get<std::string>(p.value);
  }
  logParams(name, std::move(j));
}

nlohmann::json LocalAnalyticsClient::events() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_;
}

nlohmann::json LocalAnalyticsClient::userProperties() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return properties_;
}

std::string LocalAnalyticsClient::userId() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return userId_;
}

bool LocalAnalyticsClient::collectionEnabled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return collection_;
}

AnalyticsLogLevel LocalAnalyticsClient::logLevel() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return level_;
}

// ---- attribution ----

void LocalAttributionClient::trackEvent(const std::string& name,
                                        const std::map<std::string, std::string>& values) {
  // Built before the lock is taken, so the lock covers only the file and the list.
  nlohmann::json v = nlohmann::json::object();
  for (const auto& [k, text] : values) v[k] = text;
  nlohmann::json line = {{"event", name}, {"values", std::move(v)}};
  std::lock_guard<std::mutex> lock(mutex_);
  file_.append(line);
  events_.push_back(std::move(line));
}

nlohmann::json LocalAttributionClient::events() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_;
}

// ---- device identity ----

bool StoredDeviceIdentity::isUuid(const std::string& t) {
  // 32 hex digits and 4 dashes. Only lowercase digits pass, as makeUuid writes them; an identifier
  // in capitals would be replaced by a new one.
  if (t.size() != 36) return false;
  for (size_t i = 0; i < t.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = t[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string StoredDeviceIdentity::makeUuid(const std::function<uint64_t()>& random) {
  uint64_t hi = random(), lo = random();
  // Bits 12 to 15 of hi become the first digit of the third group, and the top two bits of lo
  // shape the first digit of the fourth: it is 8, 9, a or b, so a drawn f turns into b.
  hi = (hi & ~0xF000ull) | 0x4000ull;                          // version 4
  lo = (lo & ~0xC000000000000000ull) | 0x8000000000000000ull;  // variant 1
  static const char* hex = "0123456789abcdef";
  std::string s;
  // Writes hex digits from position `from` down to `to`, where 15 is the highest four bits; 15 to
  // 8 gives the first eight digits.
  auto put = [&](uint64_t v, int from, int to) {
    for (int i = from; i >= to; --i) s += hex[(v >> (i * 4)) & 0xF];
  };
  put(hi, 15, 8), s += '-', put(hi, 7, 4), s += '-', put(hi, 3, 0), s += '-';
  put(lo, 15, 12), s += '-', put(lo, 11, 0);
  return s;
}

StoredDeviceIdentity::StoredDeviceIdentity(const std::filesystem::path& dataDir,
                                           const std::function<uint64_t()>& random) {
  const auto file = dataDir / "device_id";
  std::string text;
  if (!dataDir.empty()) {
    std::ifstream in(file);
    std::getline(in, text);
  }
  // A missing or empty file leaves the text empty and fails here. A stored identifier returns
  // without drawing from `random`.
  if (isUuid(text)) {
    id_ = text;
    return;
  }
  id_ = makeUuid(random);
  if (dataDir.empty()) return;  // memory only
  // Written beside it and renamed into place: a kill never leaves half an identifier (the next start would
  // make a new one and the install would count as two), and a link put in place of the file is replaced,
  // never written through (emptying whatever it leads to).
  const auto part = dataDir / "device_id.part";
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return;  // the identifier holds for this run; the next one tries again
  const std::string line = id_ + "\n";
  // A short write counts as a failure. The fsync puts the contents on disk before the rename makes
  // them the real file.
  const bool written =
      ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
  ::close(fd);
  std::error_code ec;
  if (written) std::filesystem::rename(part, file, ec);
  // The error code overload does not throw, so a failed save leaves the new identifier in use for
  // this run.
  if (!written || ec) std::filesystem::remove(part, ec);
}

}  // namespace engine
