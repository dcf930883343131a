# A first run skips the home view: the game remembers the start, loads level 1 under the level parent, builds
# its progress bar (1 -> 2, one mark per stage) and opens the chapter introduction, which starts the first stage.
wait 0.5
expect key Tutorial_Done_Key 1
expect active /GamePlay/LevelParent/Level1
expect inactive Menu.UIMenu
expect active Menu.UIGamePlay
expect text Menu.LastLevelText "1"
expect text Menu.CurrentLevelText "2"
expect field Menu.lstProcessBarItem[1].image.sprite "UI/StageMarkNormal"
expect active IntroductionPopup
expect inactive ChooseStagePopup
expect field LevelController.currentStage 0
wait 2.2
click IntroductionPopup.nextButton
wait 6
expect active ChooseStagePopup
expect field ChooseStagePopup.isShow true
expect field ChooseStagePopup.isClick false
expect field ChooseStagePopup.lstItemChoose[0].chooseItem.spriteItem "Items/BoxCutter"
expect field ChooseStagePopup.lstItemChoose[1].ID 1
expect key DataLevelNormal "{\"LastProcessing\":0,\"Current\":0,\"LastWin\":0,\"Count\":40}"
