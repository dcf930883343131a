#pragma once
// The analytics client (named events with integer and text parameters, user properties, a user id) and the
// attribution client (named events with text values). Both are fire-and-forget: nothing the game does waits
// for them or learns whether a report arrived.
//
// Thread use: the dependency check completes on a worker thread, and its completion may configure the
// analytics client from there (collection switch, user id). Every operation of both clients is therefore safe
// to call from any thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class AnalyticsLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

// What the dependency check found. Only Available lets the client work.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther
};
const char* dependencyStatusName(DependencyStatus status);

struct AnalyticsParam {
  std::string name;
  std::variant<int64_t, std::string> value;
};

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  virtual void setLogLevel(AnalyticsLogLevel level) = 0;
  // Checks (and, where it can, repairs) what the client needs; `done` is called once, later, on a worker
  // thread.
  virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  // The client's default application instance exists once the check has reported Available.
  virtual bool hasDefaultApp() const = 0;
  virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void setUserId(const std::string& userId) = 0;
  virtual void setUserProperty(const std::string& name, const std::string& value) = 0;

  virtual void logEvent(const std::string& name) = 0;
  virtual void logEvent(const std::string& name, const std::string& param, const std::string& value) = 0;
  virtual void logEvent(const std::string& name, const std::string& param, int64_t value) = 0;
  virtual void logEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
};

class AttributionClient {
 public:
  virtual ~AttributionClient() = default;
  virtual void trackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

// The device's identifier as the platform reports it: a random UUID made on the first run and kept in the
// data folder, never derived from the hardware.
class DeviceIdentity {
 public:
  virtual ~DeviceIdentity() = default;
  virtual const std::string& uniqueIdentifier() const = 0;
};

}  // namespace engine
