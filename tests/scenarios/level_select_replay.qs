# Replaying from the level select: a locked button does nothing; a reached level plays again and becomes the
# current one, which the popup then shows in the current look (pulsing) although it was won.
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":3,"Current":3,"LastWin":2,"Count":40}
wait 3
click Menu.ButtonLstLevelGO
wait 1.5
expect field LevelPopup.scrollSnap.settledPage 0
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/4/During
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/5/Lock
click /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/5
wait 1
expect active LevelPopup
expect field GameManager.currentState 0
expect active Menu.UIMenu
click /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/2
wait 0.5
expect inactive LevelPopup
expect field GameManager.currentState 1
expect field GameManager.levelDataNormal.Current 1
expect field GamePlayController.currentLevel "/GamePlay/LevelParent/Level2"
expect active Menu.UIGamePlay
# Home again: level 2 is the current level now, level 4 stays reached.
call Menu ReturnHome true
wait 1.5
click Menu.ButtonLstLevelGO
wait 1.5
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/2/During
expect inactive /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/2/Unlock
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/4/Unlock
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/1/Unlock
