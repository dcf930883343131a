/*
 * Checks which addresses the link service agrees to open, and that the review client passes each
 * request to the registered review service or writes a log line when there is none.
 */
#include <gtest/gtest.h>

#include "engine/services/Review.h"

namespace {

using namespace engine;

TEST(LinkService, OpensOnlyWebLinks) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/quarn", true},
      {"http://example.org", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // A new service for each address, so its list of opened links holds either this one or
    // nothing.
    LocalLinkService links(false);
    EXPECT_EQ(links.openLink(c.url), c.opens) << c.url;
    EXPECT_EQ(links.opened().size(), c.opens ? 1u : 0u) << c.url;
  }
}

TEST(InAppReviewClient, AsksTheReviewServiceOrLogsWhenThereIsNone) {
  Engine e;
  e.log().setEcho(false);
  auto* client = e.scene().createObject("GameManager")->addComponent<InAppReviewClient>();
  client->RequestReviewFlow();
  ASSERT_EQ(e.log().lines().size(), 1u);

  auto review = std::make_shared<LocalReviewService>(false);
  e.setService<ReviewService>(review);
  // The same client, made before the service was registered, now finds it, so the lookup belongs
  // to each request. The log staying at one line shows that neither request fell back to logging.
  client->RequestReviewFlow();
  client->RequestReviewFlow();
  EXPECT_EQ(review->requests(), 2);
  EXPECT_EQ(e.log().lines().size(), 1u);
}

}  // namespace
