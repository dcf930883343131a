/*
 * Turns a tween's linear progress into eased progress, and converts eases and loop types to and
 * from names and JSON. evaluateEase() keeps no state and builds its curves from a few helpers,
 * many of them by mirroring or halving another curve. The name tables are indexed by enum value
 * and serve both directions: a value picks its name, and a search for a name gives back its index
 * as the value. The JSON codecs write names but read names or integers.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back curves overshoot: OutBack peaks at about 1.1 near t = 0.58.
constexpr float kBack = 1.70158f;
// Each half of InOutBack is scaled by a half, so it needs the larger constant to overshoot by
// about 0.1 as well.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;  // period 0.3 over the whole curve
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas of the same steepness. The later three are shifted to their own lowest points,
// 0.75, 0.9375 and 0.984375, and each piece meets the next at 1: at t = 2 / d the second gives
// 0.25 + 0.75. The offsets and limits belong together; changing one alone makes the curve jump.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Three sweeps start -> end -> start -> end over u in [0, 1].
float flashSweeps(float u) {
  // The count must be odd for the last sweep to end at 1. Odd-numbered sweeps run backwards: u =
  // 0.4 gives x = 1.2, so k = 1, r = 0.2 and the result is 0.8.
  constexpr int kSweeps = 3;
  if (u >= 1) return 1;
  if (u <= 0) return 0;
  const float x = u * kSweeps;
  const int k = static_cast<int>(x);
  const float r = x - static_cast<float>(k);
  return (k & 1) ? 1 - r : r;
}

// Needs n of at least 1; the loop multiplies n - 1 times.
float inPow(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}
// The In curve turned about its centre: for t = 0.5 and n = 3 it gives 1 - 0.125 = 0.875.
float outPow(float t, int n) {
  return 1 - inPow(1 - t, n);
}
// An In curve at half size, then its mirror image; both give 0.5 in the middle. With n = 2, t =
// 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOutPow(float t, int n) {
  if (t < 0.5f) return inPow(2 * t, n) / 2;
  return 1 - inPow(2 - 2 * t, n) / 2;
}

// In the order of the enum, since the index is the value. One name too many does not compile, but
// one too few leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::Count)> kEaseNames{
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash"};
constexpr std::array<std::string_view, 3> kLoopNames{"Restart", "Yoyo", "Incremental"};

// Lower case without separators: "In-Out Quad" -> "inoutquad".
std::string folded(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '-' || c == '_' || c == ' ') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

template <class E, size_t N>
std::optional<E> byName(const std::array<std::string_view, N>& names, std::string_view name) {
  // Both sides are folded, so "in_out_quad" finds "InOutQuad".
  const std::string want = folded(name);
  for (size_t i = 0; i < N; ++i)
    if (folded(names[i]) == want) return static_cast<E>(i);
  return std::nullopt;
}

// The unnamed array parameter only supplies N, the bound for integers.
template <class E, size_t N>
void readNamedEnum(E& v, const nlohmann::json& j, ReadContext& ctx, const std::array<std::string_view, N>&,
                   std::optional<E> (*parse)(std::string_view), const char* what) {
  if (j.is_string()) {
    auto e = parse(j.get<std::string>());
    if (!e) ctx.fail(std::string("unknown ") + what + " '" + j.get<std::string>() + "'");
    v = *e;
    return;
  }
  // Integers are enum values, so reordering the enum changes what they mean. The range is checked
  // at 64 bits, before the cast could cut the number down. A number such as 2.0 is not an integer
  // here and is refused below.
  if (j.is_number_integer()) {
    auto i = j.get<int64_t>();
    if (i < 0 || i >= static_cast<int64_t>(N)) ctx.fail(std::string(what) + " out of range");
    v = static_cast<E>(i);
    return;
  }
  ctx.fail(std::string("expected a name or an integer for the ") + what + ", got " + j.type_name());
}

}  // namespace

// Expects t in [0, 1]: InCirc, for one, would take the root of a negative number above 1. Results
// may leave that range in between, as the Back and Elastic curves do.
float evaluateEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    // An ease left unset plays as OutQuad: t = 0.5 gives 0.75.
    case Ease::Unset:
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InQuad:
      return t * t;
    case Ease::InOutQuad:
      return inOutPow(t, 2);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InCubic:
      return inPow(t, 3);
    case Ease::OutCubic:
      return outPow(t, 3);
    case Ease::InOutCubic:
      return inOutPow(t, 3);
    case Ease::InQuart:
      return inPow(t, 4);
    case Ease::OutQuart:
      return outPow(t, 4);
    case Ease::InOutQuart:
      return inOutPow(t, 4);
    case Ease::InQuint:
      return inPow(t, 5);
    case Ease::OutQuint:
      return outPow(t, 5);
    case Ease::InOutQuint:
      return inOutPow(t, 5);
    case Ease::InExpo:
      // The power alone gives 2^-10 at t = 0, about 0.001, so the start is set to an exact 0. The
      // other exponential curves pin their ends for the same reason.
      return t <= 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
    case Ease::OutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
    // At t = 0.5 the sine is at -1 in both branches, so both give 0.5 and the halves join.
    case Ease::InOutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                      : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      if (t < 0.5f) return (2 * t) * (2 * t) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2;
      return ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
    case Ease::InBounce:
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::Flash:
      return flashSweeps(t);
    // The ease bends the position within the sweeps, not the result: at t = 0.5 the position is
    // 0.25, three quarters into the first sweep, giving 0.75.
    case Ease::InFlash:
      return flashSweeps(t * t);
    case Ease::OutFlash:
      return flashSweeps(t * (2 - t));
    case Ease::InOutFlash:
      return flashSweeps(inOutPow(t, 2));
    case Ease::Count:
      break;
  }
  // Reached by Count and by values outside the enum, which play as linear.
  return t;
}

std::string_view easeName(Ease ease) {
  // A negative value becomes a huge size_t, so the one comparison catches both ends.
  auto i = static_cast<size_t>(ease);
  return i < kEaseNames.size() ? kEaseNames[i] : std::string_view("Unset");
}
std::optional<Ease> easeFromName(std::string_view name) {
  return byName<Ease>(kEaseNames, name);
}
std::string_view loopTypeName(LoopType type) {
  auto i = static_cast<size_t>(type);
  return i < kLoopNames.size() ? kLoopNames[i] : std::string_view("Restart");
}
std::optional<LoopType> loopTypeFromName(std::string_view name) {
  return byName<LoopType>(kLoopNames, name);
}

void FieldCodec<Ease>::read(Ease& v, const nlohmann::json& j, ReadContext& ctx) {
  readNamedEnum(v, j, ctx, kEaseNames, &easeFromName, "ease");
}
// Writing the name keeps the data valid if the enum is renumbered.
void FieldCodec<Ease>::write(const Ease& v, JsonWriter& w) {
  w.value(easeName(v));
}
void FieldCodec<LoopType>::read(LoopType& v, const nlohmann::json& j, ReadContext& ctx) {
  readNamedEnum(v, j, ctx, kLoopNames, &loopTypeFromName, "loop type");
}
void FieldCodec<LoopType>::write(const LoopType& v, JsonWriter& w) {
  w.value(loopTypeName(v));
}

}  // namespace engine
