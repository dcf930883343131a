/*
 * Stands in for the engine's analytics service and turns what it is told into plain strings that a
 * test reads from two public vectors. Each vector keeps call order, but the order between a
 * property and an event is lost.
 */
#pragma once
// An analytics client that records what the game reports, for tests.

#include <string>
#include <utility>
#include <vector>

#include "engine/services/Analytics.h"

namespace quarn_test {

class FakeAnalytics : public engine::AnalyticsClient {
 public:
  std::vector<std::pair<std::string, std::string>> properties;
  std::vector<std::string> events;

  void setLogLevel(engine::AnalyticsLogLevel) override {}
  // The callback is dropped, so code that waits for a dependency status gets no answer from this
  // client.
  void checkAndFixDependencies(std::function<void(engine::DependencyStatus)>) override {}
  bool hasDefaultApp() const override { return true; }
  void setAnalyticsCollectionEnabled(bool) override {}
  void setUserId(const std::string&) override {}
  void setUserProperty(const std::string& name, const std::string& value) override {
    properties.emplace_back(name, value);
  }
  void logEvent(const std::string& name) override { events.push_back(name); }
  // Only the name is kept here; the parameter is visible to a test only through the vector
  // overload.
  void logEvent(const std::string& name, const std::string&, const std::string&) override {
    events.push_back(name);
  }
  void logEvent(const std::string& name, const std::string&, int64_t) override { events.push_back(name); }
  void logEvent(const std::string& name, const std::vector<engine::AnalyticsParam>& params) override {
    // Parameters are flattened into the entry in their given order: "win" with level 3 and mode
    // "easy" becomes "win level=3 mode=easy".
    std::string e = name;
    for (auto& p : params) {
      e += " " + p.name + "=";
      if (auto* i = std::get_if<int64_t>(&p.value))
        e += std::to_string(*i);
      else
        e += std::get<std::string>(p.value);
    }
    events.push_back(e);
  }
};

}  // namespace quarn_test
