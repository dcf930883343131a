/*
 * Carries review requests and web links to the platform, with each link checked before it is
 * recorded or handed to SDL. The scene component looks up the review service at call time.
 */
#include "engine/services/Review.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

void LocalReviewService::requestReview() {
  ++requests_;
  if (announce_) std::printf("In-app review requested\n");
}

bool LinkService::isWebLink(std::string_view url) {
  auto startsWith = [&](std::string_view p) { return url.size() > p.size() && url.substr(0, p.size()) == p; };
  if (!startsWith("https://") && !startsWith("http://")) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
  return true;
}

bool LocalLinkService::openLink(std::string_view url) {
  if (!isWebLink(url)) return false;
  opened_.emplace_back(url);
  if (!useSystem_) return true;
  // SDL needs a terminated string, which a view does not promise.
  const std::string text(url);
  return SDL_OpenURL(text.c_str()) == 0;
}

void InAppReviewClient::describe(TypeBuilder<InAppReviewClient>& t) {
  t.op("RequestReviewFlow", &InAppReviewClient::RequestReviewFlow);
}

void InAppReviewClient::RequestReviewFlow() {
  if (auto* review = engine().service<ReviewService>())
    review->requestReview();
  else
    engine().log().write("In-app review requested, but no review client is available");
}

void registerServiceComponents(Registry& registry) {
  registry.add<InAppReviewClient>();
}

}  // namespace engine
