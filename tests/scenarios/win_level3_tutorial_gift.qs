# The first win of level 3, with no decor tutorial begun: the gift bar goes 66 % -> 99 %, shows 100 %, flies
# off, and at about 7.5 s the tutorial gift (the lamp slot's tutorial choice) opens in its tutorial form: the
# get-it button and the hand, no video button, no "no thanks", nothing at 1 s or 4.5 s. Getting it closes the
# gift and the win popups, marks the tutorial's second step and leads into the decor tutorial.
wait until active IntroductionPopup.nextButton 5
click IntroductionPopup.nextButton
# Level 1: the first item passes at stage 1, the second at stage 2.
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 15
wait 5.6
click WinPopup.gobtnNext
# Level 2: the second item, then the first.
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
wait 5.6
expect text WinPopup.txtSlideGift "66%"
expect inactive GiftPopup
click WinPopup.gobtnNext
# Level 3: the first item, then the second.
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 15
expect key DataLevelNormal "{\"LastProcessing\":3,\"Current\":3,\"LastWin\":2,\"Count\":40}"
wait 4.4
# t = 4.4: the bar waits at two thirds
expect text WinPopup.txtSlideGift "66%"
wait 1.2
# t = 5.6: full; the gift of this level is marked as offered; the buttons wait for the gift
expect text WinPopup.txtSlideGift "100%"
expect key GiftLevel2 1
expect field WinPopup.isEnibleClick false
expect inactive GiftPopup
wait 2.1
# t = 7.7: the tutorial gift
expect active GiftPopup
expect field GiftPopup.idObj 3
expect field GiftPopup.idValue -1
expect field WinPopup.isEnibleClick true
expect inactive WinPopup.goGift
expect active GiftPopup.TextTitle
expect inactive GiftPopup.buttonGetIt
wait 0.6
expect active GiftPopup.buttonGetIt
expect active GiftPopup.imageHand
expect active GiftPopup.ImageGift
expect field GiftPopup.ImageGift.sprite "Room/LampStar"
wait 4.5
expect inactive GiftPopup.buttonVideoAds
expect inactive GiftPopup.buttonLoseIt
expect inactive GiftPopup.txtBelowTips
click GiftPopup.buttonGetIt
wait 0.3
expect inactive GiftPopup
expect inactive WinPopup
expect key Tutorial_DecorStep2 1
expect field GameManager.currentState 0
# Nothing was given for a video: no decor reward reports.
expect events analytics video_ad 0
expect events attribution af_rewarded_decor 0
