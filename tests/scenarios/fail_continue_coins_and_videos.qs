# The fail popup's continue at a later stage. With exactly the price in coins (200 after the first win) the
# coin button reacts: the continue takes all 200, the spend is reported and the failed stage plays again. With
# no coins left, a video closed before its reward, and then a video that fails to show (asked for twice: the
# second press does nothing), each start the level over from its first stage.
# options: --ads latency=0
wait until active IntroductionPopup.nextButton 5
click IntroductionPopup.nextButton
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 15
wait 5.6
click WinPopup.gobtnNext
expect field GameManager.userData.Coin 200
# Level 2: the second item passes stage 1; the second item of stage 2 fails.
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active FailPopup 15
wait 2.05
expect field FailPopup.useCoinButton.interactable true
expect field FailPopup.coinText.color [1,1,1,1]
expect field FailPopup.buttonContinueReward.interactable true
click FailPopup.useCoinButton
wait 0.3
expect inactive FailPopup
expect field GameManager.userData.Coin 0
expect events analytics spend Type=1 1
expect field GamePlayController.statusGame 0
expect field LevelController.currentStage 1
expect field Menu.lstProcessBarItem[1].image.sprite "UI/StageMarkNormal"
# Failed again: no coins now; a video closed before its reward starts the level over.
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active FailPopup 15
wait 2.05
expect field FailPopup.useCoinButton.interactable false
click FailPopup.buttonContinueReward
wait 0.3
expect field FailPopup.isClickReward true
ads close
wait 0.3
expect inactive FailPopup
expect field GameManager.isFailRestartLevel true
wait 0.5
expect field LevelController.currentStage 0
# Once more at stage 2: the video is asked for twice, then fails to show.
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active FailPopup 15
wait 2.05
click FailPopup.buttonContinueReward
wait 0.3
# The countdown stopped with the first press.
expect text FailPopup.ContinueText "5"
click FailPopup.buttonContinueReward
wait 2
expect text FailPopup.ContinueText "5"
expect active FailPopup
ads fail
wait 0.3
expect inactive FailPopup
wait 0.5
expect field LevelController.currentStage 0
expect field GameManager.userData.FailCount 3
expect events analytics video_ad 0
expect events attribution af_rewarded_ad_view 0
expect events analytics spend 1
