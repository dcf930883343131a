#pragma once
// Whether the device can reach the internet, as the platform reports it. The game only asks for a yes or no
// when a screen that needs the network opens; no service installed means nothing says otherwise: reachable.
//
// Our local answer is a switch: the app's `--ads internet=0` starts a run offline, and the automation command
// `ads internet on|off` changes it during a run.

namespace engine {

class Engine;

class NetworkReachability {
 public:
  virtual ~NetworkReachability() = default;
  virtual bool internetReachable() const = 0;
};

class LocalReachability final : public NetworkReachability {
 public:
  explicit LocalReachability(bool reachable = true) : reachable_(reachable) {}
  bool internetReachable() const override { return reachable_; }
  void setReachable(bool on) { reachable_ = on; }

 private:
  bool reachable_;
};

// The engine's answer: its NetworkReachability service, or true when it has none.
bool internetReachable(const Engine& engine);

}  // namespace engine
