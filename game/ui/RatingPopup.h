#pragma once
// The rating popup: asks once for a rating with a row of stars (3 s into the win of a level numbered a
// multiple of the rating step). Opening it marks the question as asked, whatever the answer. One to four
// stars are thanked and the popup closes 2.75 s after the press; five stars open the game's store page and
// close the popup.

#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "game/ui/Popup.h"

namespace Kaveli::Quarn {

class RatingPopup : public Popup {
  QUARN_COMPONENT(RatingPopup)
 public:
  engine::Handle<engine::Object> ContentGO;          // the question with the stars (with a canvas group)
  engine::Handle<engine::Object> ContentGoThankyou;  // the thank-you panel (with a canvas group)
  // The star buttons, first star first; the first child of each is its filled picture.
  std::vector<engine::Handle<engine::Object>> ListButton;

  static void describe(engine::TypeBuilder<RatingPopup>& t);

  void OnOpen() override;
  // A star by its index, 0 for the first.
  void OnRating(int32_t star);
  void OnOpenThankyou();
  void OnCloseThankyou();
  void OnClose5Start();

 private:
  // The panel shrinks as the popup fades out; then the popup closes.
  void ShrinkAndClose(engine::Object* panel);
  // The panel grows in as the popup fades in, above the win popup; the thank-you panel closes the popup a
  // second after it is in.
  void GrowIn(engine::Object* panel, bool thankYou);
  void SetDrawingOrder();
};

}  // namespace Kaveli::Quarn
