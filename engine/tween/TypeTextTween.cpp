// Text typed into a string of a component, one shown character at a time (markup tags whole).

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/tween/TextReveal.h"
#include "engine/tween/TweenImpl.h"

namespace engine {

using namespace tweening;

namespace {

std::string& fieldOf(Rec& r) {
  return r.p.text.field(*static_cast<Component*>(r.target));
}

void startTyping(TweenSystem::Impl& m, uint32_t i, Rec& r) {
  const std::string& text = m.cold(i).text;
  r.p.text.total = static_cast<uint32_t>(revealLength(text));
  r.p.text.shown = -1;
  fieldOf(r).reserve(text.size());
}

void applyTyping(TweenSystem::Impl& m, uint32_t i, Rec& r, float e) {
  const uint32_t total = r.p.text.total;
  const auto shown = static_cast<int32_t>(
      std::clamp(std::floor(e * static_cast<float>(total) + 1e-4f), 0.0f, static_cast<float>(total)));
  if (shown == r.p.text.shown) return;
  r.p.text.shown = shown;
  const std::string& src = m.cold(i).text;
  fieldOf(r).assign(src, 0, revealCut(src, static_cast<size_t>(shown)));
}

}  // namespace

// Typing has nothing to carry on: every play types the same text from nothing.
constinit const TweenKind tweening::kTypeTextKind{&startTyping, &applyTyping, &nextPlayNothing, nullptr};

Tween TweenSystem::typeText(Component* target, TextField field, std::string_view text, float duration) {
  if (!target || !field) return {};
  const uint32_t i = impl_->create(Kind::TypeText, target, tokenOf(target), duration);
  impl_->cold(i).text.assign(text);
  Rec& r = impl_->rec(i);
  r.p.text.field = field;
  r.ease = Ease::Linear;  // typing keeps an even pace unless told otherwise
  return impl_->handle(i);
}

}  // namespace engine
