#pragma once
// Our own analytics and attribution clients. Each report becomes one JSON line appended to a file in the data
// folder (analytics.jsonl, attribution.jsonl) and is also kept in memory for this run, so that the automation
// runner's dump can show it. A torn last line (a crash in the middle of a write) is skipped when the files
// are read.
//
// analytics.jsonl lines:   {"event":"spend","params":{"Type":1}}     {"user_property":"Coin","value":"0"}
//                          {"user_id":"..."}                         {"collection":true}
// attribution.jsonl lines: {"event":"af_rewarded_total","values":{"af_adrev_ad_type":"rewared_video"}}

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"

namespace engine {

class MainThreadQueue;
class Random;

// Appends JSON lines to one file; an empty path keeps the reports in memory only.
class ReportFile {
 public:
  explicit ReportFile(std::filesystem::path path = {}) : path_(std::move(path)) {}
  void append(const nlohmann::json& line);
  const std::filesystem::path& path() const { return path_; }
  // Every whole line of a report file, in order; lines that do not parse (a torn last line) are skipped.
  static std::vector<nlohmann::json> read(const std::filesystem::path& path);

 private:
  std::filesystem::path path_;
  bool endChecked_ = false;  // the file's end was looked at once: a torn line from a crash gets closed
};

class LocalAnalyticsClient final : public AnalyticsClient {
 public:
  // `status` is what the dependency check will report. The check's completion runs on a worker thread that is
  // released from the main thread at the next frame, so a headless run always sees it at the same point.
  LocalAnalyticsClient(MainThreadQueue& queue, std::filesystem::path file,
                       DependencyStatus status = DependencyStatus::Available);
  ~LocalAnalyticsClient() override;

  void setLogLevel(AnalyticsLogLevel level) override;
  void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  bool hasDefaultApp() const override;
  void setAnalyticsCollectionEnabled(bool enabled) override;
  void setUserId(const std::string& userId) override;
  void setUserProperty(const std::string& name, const std::string& value) override;
  void logEvent(const std::string& name) override;
  void logEvent(const std::string& name, const std::string& param, const std::string& value) override;
  void logEvent(const std::string& name, const std::string& param, int64_t value) override;
  void logEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;

  // This run's reports.
  nlohmann::json events() const;          // [{"event", "params"}] in order
  nlohmann::json userProperties() const;  // name -> text
  std::string userId() const;
  bool collectionEnabled() const;
  AnalyticsLogLevel logLevel() const;
  // Waits for a started dependency check to finish (tests; the main-thread queue does it otherwise).
  // Lets the check complete. `deliver` false: the run is ending, so the completion is not reported (whatever
  // it would touch may already be gone).
  void finishDependencyCheck(bool deliver = true);

 private:
  void logParams(const std::string& name, nlohmann::json params);

  MainThreadQueue& queue_;
  ReportFile file_;
  DependencyStatus status_;
  mutable std::mutex mutex_;
  AnalyticsLogLevel level_ = AnalyticsLogLevel::Info;
  bool collection_ = true;
  bool defaultApp_ = false;
  std::string userId_;
  nlohmann::json events_ = nlohmann::json::array();
  nlohmann::json properties_ = nlohmann::json::object();
  // The dependency check's worker and the gate that releases it.
  std::thread worker_;
  std::mutex gateMutex_;
  std::condition_variable gate_;
  bool released_ = false;
  bool abandoned_ = false;  // released by the client's end: the completion is dropped
};

class LocalAttributionClient final : public AttributionClient {
 public:
  explicit LocalAttributionClient(std::filesystem::path file) : file_(std::move(file)) {}
  void trackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
  nlohmann::json events() const;  // [{"event", "values"}] in order

 private:
  ReportFile file_;
  mutable std::mutex mutex_;
  nlohmann::json events_ = nlohmann::json::array();
};

// The device identifier kept in the data folder's "device_id" file: read when it holds a UUID, otherwise made
// now from `random` (a random version-4 UUID) and written there.
class StoredDeviceIdentity final : public DeviceIdentity {
 public:
  StoredDeviceIdentity(const std::filesystem::path& dataDir, const std::function<uint64_t()>& random);
  const std::string& uniqueIdentifier() const override { return id_; }
  static bool isUuid(const std::string& text);
  static std::string makeUuid(const std::function<uint64_t()>& random);

 private:
  std::string id_;
};

}  // namespace engine
