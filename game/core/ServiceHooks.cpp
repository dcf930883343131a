/*
 * Holds one plain pointer per service; a later Install replaces it without deleting, so the
 * installer keeps the object alive.
 */
#include "game/core/ServiceHooks.h"

namespace Kaveli::Quarn {

namespace {
AnalyticsHooks* g_analytics = nullptr;
AdsHooks* g_ads = nullptr;
}  // namespace

void AnalyticsHooks::Install(AnalyticsHooks* hooks) {
  g_analytics = hooks;
}
AnalyticsHooks* AnalyticsHooks::Installed() {
  return g_analytics;
}

void AdsHooks::Install(AdsHooks* hooks) {
  g_ads = hooks;
}
AdsHooks* AdsHooks::Installed() {
  return g_ads;
}

}  // namespace Kaveli::Quarn
