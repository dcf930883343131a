# A wrong item at the first stage: the stage is marked failed, the fail popup opens without the continue
# offer, the fail count rises by one and the progress stays where it was.
wait 2.6
click IntroductionPopup.nextButton
wait 6
click ChooseStagePopup.lstItemChoose[1]
wait 3.3
expect field Menu.lstProcessBarItem[0].image.sprite "UI/StageMarkFail"
expect active ChooseStagePopup.lstItemChoose[1].FailCollect
wait 0.5
expect active FailPopup
expect field GamePlayController.statusGame 2
expect field GameManager.userData.FailCount 1
wait 2.2
expect inactive FailPopup.ParentContinue
expect key Data "{\"Coin\":150,\"FailCount\":1,\"playingTime\":0}"
expect key DataLevelNormal "{\"LastProcessing\":0,\"Current\":0,\"LastWin\":0,\"Count\":40}"
