# Level 1 won through both of its stages: each pass marks its stage on the bar, the first leads through the
# stage-success display to stage 2, the last opens the win popup, and the win moves the saved progress to the
# next level (the frontier advances with it). Level 2, won from there, moves it once more.
wait 2.6
click IntroductionPopup.nextButton
wait 6
# Each stage start is reported with the level's number and the stage's.
expect events analytics next_stage_new CurStage=1.1 1
click ChooseStagePopup.lstItemChoose[0]
# Only the first press counts.
click ChooseStagePopup.lstItemChoose[1]
wait 0.2
expect field ChooseStagePopup.isClick true
expect active ChooseStagePopup.lstItemChoose[0].maskBlur
expect inactive ChooseStagePopup.lstItemChoose[1].maskBlur
wait 3.2
expect field Menu.lstProcessBarItem[0].image.sprite "UI/StageMarkPass"
expect active ChooseStagePopup.lstItemChoose[0].SuccessCollect
expect inactive ChooseStagePopup.lstItemChoose[1].SuccessCollect
wait 0.6
expect active WinPopup
expect field WinPopup.isShow false
wait 2.5
expect field LevelController.currentStage 1
expect events analytics next_stage_new CurStage=1.2 1
expect inactive WinPopup
wait 2.5
expect active ChooseStagePopup
expect field Menu.lstProcessBarItem[1].image.sprite "UI/StageMarkNormal"
click ChooseStagePopup.lstItemChoose[1]
wait 6
expect field Menu.lstProcessBarItem[1].image.sprite "UI/StageMarkPass"
expect active WinPopup
expect field WinPopup.isShow true
expect field GamePlayController.statusGame 1
expect key DataLevelNormal "{\"LastProcessing\":1,\"Current\":1,\"LastWin\":0,\"Count\":40}"
wait 6
click WinPopup.gobtnNext
wait 0.5
expect active /GamePlay/LevelParent/Level2
expect text Menu.LastLevelText "2"
expect field GamePlayController.statusGame 0
wait 4
click ChooseStagePopup.lstItemChoose[1]
wait 10
click ChooseStagePopup.lstItemChoose[0]
wait 6
expect field WinPopup.isShow true
expect key DataLevelNormal "{\"LastProcessing\":2,\"Current\":2,\"LastWin\":1,\"Count\":40}"
