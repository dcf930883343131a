# A wrong item at a later stage, and the player does nothing: the continue panel comes at 2 s, its number runs
# 5, 4, 3, 2, 1, 0 a second apart from half a second in, and 5.5 s after the panel came the level starts over
# from its first stage, without its introduction. A wrong item at the first stage then offers no continue and
# starts the level over by itself 2.35 s after the popup opened.
wait until active IntroductionPopup.nextButton 5
click IntroductionPopup.nextButton
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active FailPopup 15
# t = 0: the title drops in
expect active FailPopup.GameOverText
expect inactive FailPopup.ParentContinue
expect field GameManager.userData.FailCount 1
wait 2.05
expect inactive FailPopup.GameOverText
expect active FailPopup.ParentContinue
expect text FailPopup.ContinueText "5"
expect field FailPopup.isClickReward false
# Home is the normal level's.
expect active FailPopup.buttonHome
expect inactive FailPopup.buttonBackPremium
# 150 coins do not pay a continue of 200: the coin button does not react, its price is red.
expect field FailPopup.useCoinButton.interactable false
expect field FailPopup.coinText.color [1,0,0,1]
click FailPopup.useCoinButton
expect field GameManager.userData.Coin 150
expect active FailPopup
wait 0.5
expect text FailPopup.ContinueText "4"
wait 1
expect text FailPopup.ContinueText "3"
wait 1
expect text FailPopup.ContinueText "2"
wait 1
expect text FailPopup.ContinueText "1"
wait 1
expect text FailPopup.ContinueText "0"
expect active FailPopup
wait 0.9
# 5.45 s after the panel: still counting out
expect active FailPopup
wait 0.2
# 5.65 s: the level starts over, behind the fade panel, without its introduction
expect inactive FailPopup
expect field GameManager.isFailRestartLevel true
wait 0.5
expect inactive IntroductionPopup
expect field LevelController.currentStage 0
expect field GamePlayController.statusGame 0
expect key DataLevelNormal "{\"LastProcessing\":0,\"Current\":0,\"LastWin\":0,\"Count\":40}"
# The first stage failed: no continue, and the level starts over by itself.
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active FailPopup 15
expect field GameManager.userData.FailCount 2
wait 2.25
expect active FailPopup
expect inactive FailPopup.ParentContinue
wait 0.2
expect inactive FailPopup
wait 0.5
expect field LevelController.currentStage 0
expect inactive IntroductionPopup
expect events analytics spend 0
expect events analytics video_ad 0
