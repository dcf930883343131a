/*
 * Builds fresh room and premium records from the catalogues and fits saved ones to them by
 * matching ids. Both reconcilers choose their work by comparing list sizes: a shorter saved list
 * gains entries, a longer one loses those with unknown ids, and only equal sizes lead on to the
 * contents of each entry. They change the record in place and save nothing; the caller does that.
 */
#include "game/core/Reconcile.h"

#include <algorithm>

namespace Kaveli::Quarn::Reconcile {

namespace {

template <class List, class Pred>
bool any(const List& list, Pred pred) {
  return std::any_of(list.begin(), list.end(), pred);
}

void reconcileValues(std::vector<RoomValue>& values, const std::vector<RoomValueConfig>& configs) {
  auto appendMissing = [&] {
    for (const auto& k : configs)
      if (!any(values, [&](const RoomValue& v) { return v.idValue == k.IdValue; }))
        values.push_back(NewRoomValue(k));
  };
  auto removeStale = [&] {
    // Walks from the back, so an erase shifts only entries already checked. The test comes before
    // the decrement takes effect in the body, so an empty list is skipped and the unsigned index
    // stops at 0.
    for (size_t z = values.size(); z-- > 0;)
      if (!any(configs, [&](const RoomValueConfig& k) { return k.IdValue == values[z].idValue; }))
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(z));
  };
  // Sizes choose the work. Saved {1,2,3} against choices {1,2} drops 3; saved {1,2} against
  // {2,3,4} gains 3 and 4 but keeps 1, since nothing is removed in that case. Entries that stay
  // keep their isActive.
  if (values.size() > configs.size()) {
    removeStale();
  } else if (values.size() < configs.size()) {
    appendMissing();
  } else {
    appendMissing();
    removeStale();
    // Appended choices land at the back, so order is restored by id: saved {1,3} against {2,3}
    // becomes {1,3,2}, then {3,2}, then {2,3}.
    std::stable_sort(values.begin(), values.end(),
                     [](const RoomValue& a, const RoomValue& b) { return a.idValue < b.idValue; });
  }
}

// For size 3, index 5 becomes 2 and -1 becomes 0. Size 0 also gives 0, which names no element, so
// a reader of an empty list still needs its own bounds check.
int32_t clampIndex(int32_t index, size_t size) {
  const int32_t last = size == 0 ? 0 : static_cast<int32_t>(size - 1);
  return std::clamp(index, 0, last);
}

}  // namespace

RoomValue NewRoomValue(const RoomValueConfig& config) {
  RoomValue v;
  v.idValue = config.IdValue;
  v.typePriceRoom = config.typePriceRoom;
  v.isActive = config.typePriceRoom == TypePriceRoom::Default;
  return v;
}

RoomObject NewRoomObject(const RoomObjectConfig& config) {
  RoomObject o;
  o.IdObj = config.IdObj;
  o.IdValue = 0;
  o.ListValue.reserve(config.roomValueConfigs.size());
  for (const auto& k : config.roomValueConfigs) o.ListValue.push_back(NewRoomValue(k));
  return o;
}

Room NewRoom(const std::vector<RoomObjectConfig>& catalogue) {
  Room room;
  for (const auto& c : catalogue) room.roomObjects.push_back(NewRoomObject(c));
  return room;
}

void ReconcileRoom(Room& room, const std::vector<RoomObjectConfig>& catalogue) {
  auto& slots = room.roomObjects;
  if (slots.size() < catalogue.size()) {
    for (const auto& c : catalogue)
      if (!any(slots, [&](const RoomObject& s) { return s.IdObj == c.IdObj; }))
        slots.push_back(NewRoomObject(c));
  } else if (slots.size() > catalogue.size()) {
    for (size_t i = slots.size(); i-- > 0;)
      if (!any(catalogue, [&](const RoomObjectConfig& c) { return c.IdObj == slots[i].IdObj; }))
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
  } else {
    // Choices inside a slot are compared only in this branch. A slot whose id has no saved partner
    // is passed over.
    for (const auto& c : catalogue) {
      auto s =
          std::find_if(slots.begin(), slots.end(), [&](const RoomObject& o) { return o.IdObj == c.IdObj; });
      if (s != slots.end()) reconcileValues(s->ListValue, c.roomValueConfigs);
    }
  }
}

PremiumObj NewPremiumObj(const PremiumDataConfig& config) {
  PremiumObj p;
  p.id = config.id;
  p.ListLevel.assign(config.ListIdLevel.size(), PremiumLevel{});
  return p;
}

Premium NewPremium(const std::vector<PremiumDataConfig>& catalogue) {
  Premium premium;
  for (const auto& c : catalogue) premium.ListPremium.push_back(NewPremiumObj(c));
  return premium;
}

void ReconcilePremium(Premium& premium, const std::vector<PremiumDataConfig>& catalogue) {
  auto& stories = premium.ListPremium;
  if (stories.size() < catalogue.size()) {
    for (const auto& c : catalogue)
      if (!any(stories, [&](const PremiumObj& s) { return s.id == c.id; }))
        stories.push_back(NewPremiumObj(c));
  } else if (stories.size() > catalogue.size()) {
    for (size_t i = stories.size(); i-- > 0;)
      if (!any(catalogue, [&](const PremiumDataConfig& c) { return c.id == stories[i].id; }))
        stories.erase(stories.begin() + static_cast<std::ptrdiff_t>(i));
  } else {
    // Equal story counts do not prove equal ids, hence the search and the skip. A resize cuts or
    // grows at the end: five saved levels against three in the catalogue keep the first three.
    for (const auto& c : catalogue) {
      auto s =
          std::find_if(stories.begin(), stories.end(), [&](const PremiumObj& p) { return p.id == c.id; });
      if (s == stories.end()) continue;
      // Levels are matched by position only.
      s->ListLevel.resize(c.ListIdLevel.size(), PremiumLevel{});
    }
  }
  // A story whose list shrank must not keep indices past its end: every later read of ListLevel uses them.
  for (auto& s : stories) {
    // Done after all three branches, so it also corrects an index that was already out of range in
    // the save. A CurrentIndex of 4 in a list cut to three levels becomes 2.
    s.CurrentIndex = clampIndex(s.CurrentIndex, s.ListLevel.size());
    s.LastWinIndex = clampIndex(s.LastWinIndex, s.ListLevel.size());
  }
}

}  // namespace Kaveli::Quarn::Reconcile
