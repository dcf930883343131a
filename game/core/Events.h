#pragma once
// Every event of the hub, in one place. Who dispatches each one and who listens is written next to it.

#include <cstdint>
#include <span>

#include "engine/reflect/EnumNames.h"

#include "game/core/Signals.h"

namespace Kaveli::Quarn {

// The mark a stage leaves on the progress bar.
enum class ProcessBarItemType { Normal = 0, Pass = 1, Fail = 2 };
inline constexpr engine::EnumName<ProcessBarItemType> kProcessBarItemTypeNames[] = {
    {"Normal", ProcessBarItemType::Normal},
    {"Pass", ProcessBarItemType::Pass},
    {"Fail", ProcessBarItemType::Fail}};
constexpr std::span<const engine::EnumName<ProcessBarItemType>> enumNames(ProcessBarItemType) {
  return kProcessBarItemTypeNames;
}

// Coins changed by this signed amount: spent or debug changes from the game manager, and each flying coin
// icon as it lands on the counter. Heard by the menu's coin counter.
class UserCoinChangedEvent : public AKaveliEvent<int32_t> {};
// The last stage of a level was passed; heard by the gameplay controller.
class WinEvent : public AKaveliEvent<> {};
// A stage was failed; heard by the gameplay controller.
class LoseEvent : public AKaveliEvent<> {};
// The fail popup continues the current stage; heard by the gameplay controller.
class StartCurrentStageEvent : public AKaveliEvent<> {};
// A stage's mark on the progress bar (Pass, Fail, or Normal on a restart); heard by the menu.
class ChangeProcessBarEvent : public AKaveliEvent<ProcessBarItemType> {};
// A normal level was loaded: the number of stages its progress bar shows; heard by the menu.
class ShowProcessBarEvent : public AKaveliEvent<int32_t> {};
// A fail clip ended: the index of the picked item; heard by the stage choice popup while it is enabled.
class ChooseFailItem : public AKaveliEvent<int32_t> {};
// A pass clip ended: the index of the picked item; heard by the stage choice popup while it is enabled.
class ChooseSuccessItem : public AKaveliEvent<int32_t> {};
// Characters stop their animations (win, loss, or between stages); heard by the character controllers.
class StopAnimationEvent : public AKaveliEvent<> {};
// Characters start their animations again (next stage, or a continued stage).
class StartAnimationEvent : public AKaveliEvent<> {};
// The next stage, by id, starts after the stage-success display; heard by the clips that lead to it.
class StartNextStageEvent : public AKaveliEvent<int32_t> {};
// Whether a decor choice can be acquired now; heard by the menu's room notice.
class ShowNotifiRoomAvalibleBuyEvent : public AKaveliEvent<bool> {};
// Whether some premium story is not complete; heard by the menu's premium notice.
class ShowNotifiPremiumAvalibleEvent : public AKaveliEvent<bool> {};
// A level opens with the introduction of this id; heard by the menu.
class ShowIntroductionEvent : public AKaveliEvent<int32_t> {};
// The introduction popup was closed: the level starts its first stage.
class OnStartStageThenShowIntro : public AKaveliEvent<> {};
// The gift popup was accepted: the menu starts the decor tutorial.
class OnActionShowDecorTutorialEvent : public AKaveliEvent<> {};
// A decor choice was clicked during the decor tutorial; heard by the room popup.
class OnActionDecorTutorialStep2 : public AKaveliEvent<> {};
// The coin balance changed: the decor choices re-colour their prices.
class OnCheckCoinInItemDecorEvent : public AKaveliEvent<> {};
// A rewarded video starts showing; heard by the sound controller.
class FullscreenAdsShownEvent : public AKaveliEvent<> {};
// A full-screen video was closed or failed to show; heard by the sound controller.
class FullscreenAdsHiddedEvent : public AKaveliEvent<> {};
// The banner unit has loaded; heard by the menu.
class BannerLoadedEvent : public AKaveliEvent<> {};
// A premium level was loaded: the number of stages its progress bar shows; heard by the menu.
class ShowProgressBarPremium : public AKaveliEvent<int32_t> {};
// The level select popup's pages settled on this chapter index; heard by the level select popup.
class OnChangeValueNameChapterr : public AKaveliEvent<int32_t> {};

}  // namespace Kaveli::Quarn
