# A wrong item at the second stage opens the fail popup with the continue offer. Continuing (for a rewarded
# video) restarts that same stage: its intro plays again, its mark is painted back to a stage to play, and the
# level is playing again.
wait 2.6
click IntroductionPopup.nextButton
wait 6
click ChooseStagePopup.lstItemChoose[0]
wait 11
expect field LevelController.currentStage 1
click ChooseStagePopup.lstItemChoose[0]
wait 5
expect field Menu.lstProcessBarItem[1].image.sprite "UI/StageMarkFail"
expect field Menu.lstProcessBarItem[0].image.sprite "UI/StageMarkPass"
expect active FailPopup
wait 2.2
expect active FailPopup.ParentContinue
expect field GamePlayController.statusGame 2
expect field GameManager.userData.FailCount 1
click FailPopup.buttonContinueReward
wait 0.5
ads reward
wait 0.5
expect inactive FailPopup
expect field GamePlayController.statusGame 0
expect field LevelController.currentStage 1
expect field Menu.lstProcessBarItem[1].image.sprite "UI/StageMarkNormal"
expect field Menu.lstProcessBarItem[0].image.sprite "UI/StageMarkPass"
wait 4
expect active ChooseStagePopup
expect field ChooseStagePopup.isClick false
click ChooseStagePopup.lstItemChoose[1]
wait 6
expect field WinPopup.isShow true
