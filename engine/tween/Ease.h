#pragma once
// Easing curves and loop kinds, by name.
//
// The curves are the usual ones of the animation trade (in: slow start, out: slow end, in-out: both):
//   sine, quad (t^2), cubic, quart, quint, expo (2^(10t-10)), circ, back (overshoot 1.70158),
//   elastic (period 0.3 of the whole, amplitude 1), bounce (the four-bounce curve).
// The flash family is our own: the value sweeps start -> end -> start -> end (three equal sweeps of eased
// time), so a scale-in "flashes" twice before it settles; in-/out-/in-out-flash shape the time of the sweeps
// with the quad curve. Every curve starts exactly at 0 and ends exactly at 1.
//
// `Unset` is what a tween has when nobody chose: it plays as out-quad, the house default.
//
// In content, an ease or loop kind is either its integer or its name in any common spelling: "OutBack",
// "outBack", "out-back", "out_back" all name the same curve.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace engine {

enum class Ease : uint8_t {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
  Count
};

// What a whole tween does after one play: start over, play backwards, or play again from where it ended.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// The eased progress for progress t in [0, 1]; back and elastic leave [0, 1] on the way.
float evaluateEase(Ease ease, float t);

// Names: "Linear", "InOutQuad", ... (the enumerator's name). Parsing accepts any case and '-', '_' or ' '
// between the words; nullopt for an unknown name.
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);
std::string_view loopTypeName(LoopType type);
std::optional<LoopType> loopTypeFromName(std::string_view name);

// Content codecs: an integer or a name.
template <>
struct FieldCodec<Ease> {
  static constexpr FieldKind kind = FieldKind::Enum;
  static constexpr const char* name = "ease";
  static void read(Ease& v, const nlohmann::json& j, ReadContext& ctx);
  static void write(const Ease& v, JsonWriter& w);
};
template <>
struct FieldCodec<LoopType> {
  static constexpr FieldKind kind = FieldKind::Enum;
  static constexpr const char* name = "loop type";
  static void read(LoopType& v, const nlohmann::json& j, ReadContext& ctx);
  static void write(const LoopType& v, JsonWriter& w);
};

}  // namespace engine
