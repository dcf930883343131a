#pragma once
// The platform's in-app review client and its link opener, as the game sees them.
//
// The review flow itself belongs to the platform: the game only asks for it. Our local client counts the
// requests (a played game also says so on standard output, where a phone would show its review sheet).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"

namespace engine {

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual void requestReview() = 0;
};

class LocalReviewService final : public ReviewService {
 public:
  explicit LocalReviewService(bool announce) : announce_(announce) {}
  void requestReview() override;
  int requests() const { return requests_; }

 private:
  bool announce_;
  int requests_ = 0;
};

// Opens web links in the player's browser. Only http and https links are opened: a link comes from content
// or settings and must never be able to start anything else on the machine.
class LinkService {
 public:
  virtual ~LinkService() = default;
  // False (and nothing opened) when the link is not an http(s) link or the platform could not open it.
  virtual bool openLink(std::string_view url) = 0;
  static bool isWebLink(std::string_view url);
};

class LocalLinkService final : public LinkService {
 public:
  // `useSystem`: hand the link to the desktop's browser (a played game); otherwise only record it (headless).
  explicit LocalLinkService(bool useSystem) : useSystem_(useSystem) {}
  bool openLink(std::string_view url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  bool useSystem_;
  std::vector<std::string> opened_;
};

// The review client as a scene component, found by the game manager on its own object.
class InAppReviewClient : public Component {
  QUARN_COMPONENT(InAppReviewClient)
 public:
  static void describe(TypeBuilder<InAppReviewClient>& t);
  // Starts the platform's review request flow; a missing review service is logged, never fatal.
  void RequestReviewFlow();
};

void registerServiceComponents(Registry& registry);

}  // namespace engine
