#pragma once
// The beats both win popups (a normal level's and a premium story's) play alike: the opening over the game,
// the title that drops in, the result panel at 2 s, the closing, and the short stage-success display between
// two stages. Each popup keeps its own parts and the beats only it has.

#include <cstdint>
#include <functional>

#include "engine/core/Core.h"
#include "game/core/GameConfig.h"

namespace Kaveli::Quarn {
class Popup;
}

namespace Kaveli::Quarn::WinBeats {

// The popup opens over the game: the fade panel darkens over 0.5 s and the menu's views and coin counter
// hide.
void OpenOverGame(Popup& popup);
// The popup grows from 0.75 of its size and fades in, over 0.25 s.
void BounceIn(Popup& popup);
// The title drops in (0.5 s) to the stage-success sound.
void DropTitle(Popup& popup, engine::Object* title);
// A win's timeline from its opening: the title drops in at once with the result panel hidden, the fireworks
// show at 1 s, `showPanel` runs at 2 s, and at 3 s the win's coins (the configuration's `coins`, read then)
// are earned and reported as an earning of `earnType`.
void PlayWin(Popup& popup, engine::Handle<engine::Object> firework, engine::Object* title,
             engine::Object* panel, int32_t GameConfig::*coins, int earnType,
             std::function<void()> showPanel);
// 2 s into a win: the title goes, the result panel fades in (0.25 s) to the level-success sound and the coin
// counter pops in, for display only.
void ShowResultPanel(Popup& popup, engine::Object* title, engine::Object* panel);
// The closing: a fade of a hundredth of a second, then the fade panel lightens and the popup hides.
void Close(Popup& popup);

// The display between two stages: the popup opens over the game with the title dropping in; 2 s later it
// hides and stage `nextStage` starts. The fade panel stays as it is: the stage flow decides what comes next.
void ShowStageSuccess(Popup& popup, engine::Object* title, engine::Object* panel, int32_t nextStage);

}  // namespace Kaveli::Quarn::WinBeats
