#pragma once
// The home room behind the home view: its camera, one sprite per decorated slot, the character playing an
// idle action every 10 s (chosen among those the decor allows), and the days left until the next chapter.
// The menu makes a new room each time it builds the home view; the room popup redraws a slot after a change
// and moves the camera while it is open.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}

namespace Kaveli::Quarn {

class RoomDecorGo;

class RoomMainController : public engine::Component {
  QUARN_COMPONENT(RoomMainController)
 public:
  static constexpr float ACTION_INTERVAL = 10;  // seconds between idle actions

  engine::Handle<engine::Object> cameraGO;
  engine::Handle<engine::Object> ParentItem;  // parent of every decor object
  std::string itemDecor;                      // template of one decor object (with a RoomDecorGo)
  std::vector<engine::Handle<RoomDecorGo>> listDecorGO;
  engine::Handle<engine::Object> characterGO;
  engine::Handle<engine::ui::Text> textMeshDayLeft;
  engine::CallbackList eventFadeCharacter;     // run when the character changes action
  std::vector<engine::CallbackList> lstEvent;  // idle action i starts with lstEvent[i]; six of them
  int32_t currentaction = 0;
  engine::Tween storedTweener;  // the camera move

  static void describe(engine::TypeBuilder<RoomMainController>& t);
  void onStart() override;
  void onDestroy() override;

  void LoadDecorFirst();
  void LoadDecor(int32_t idObj);
  void ClearDecor(int32_t idobj);
  void OnShowUIRoom();
  void OnHideUIRoom();
  void OnActionTutorialDecor();
  void CallAction();

  // The next idle action: 5 always; 2, 3 and 4 once slot 6 is decorated (the walk stops there), 0 for a
  // decorated slot 3 met before it, 1 after level 4.
  int32_t ReturnIdAction() const;
  // "10" at levels 0, 10, 20 ...; "1" at 9, 19 ...
  static int32_t DaysLeft(int32_t current);

 private:
  void SetUp();
  RoomDecorGo* NewDecor(int32_t id);
  void PlayDecorSound();
  mutable std::vector<int32_t> candidates_;  // ReturnIdAction's list of the idle actions it may pick
};

}  // namespace Kaveli::Quarn
