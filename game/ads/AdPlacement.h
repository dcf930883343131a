#pragma once
// The arguments of the ad manager's events: empty for most, an AdPlacement for a reward.

#include <cstdint>
#include <string>

namespace Kaveli::Ads {

// Empty event arguments.
struct EventArgs {
  static const EventArgs Empty;
  bool operator==(const EventArgs&) const = default;
};
inline const EventArgs EventArgs::Empty{};

// A reward as the ad client reported it, with the placement that was being shown.
class AdPlacement : public EventArgs {
 public:
  AdPlacement() = default;
  AdPlacement(std::string placementName, std::string rewardName, int32_t rewardAmount)
      : rewardName(std::move(rewardName)),
        rewardAmount(rewardAmount),
        placementName(std::move(placementName)) {}

  const std::string& GetRewardName() const { return rewardName; }
  int32_t GetRewardAmount() const { return rewardAmount; }
  const std::string& GetPlacementName() const { return placementName; }

  // "placement : reward : amount".
  std::string ToString() const {
    return placementName + " : " + rewardName + " : " + std::to_string(rewardAmount);
  }

  bool operator==(const AdPlacement&) const = default;

 private:
  std::string rewardName;
  int32_t rewardAmount = 0;
  std::string placementName;
};

}  // namespace Kaveli::Ads
