# The premium unlock offer: the first win of level 5, the unlock level of the first premium story, announces
# it 3 s in with its picture, name and progress; the play button shows at 0.5 s and reacts from 1 s, the
# dismiss button comes at 4.5 s. Dismissed, the win popup goes on, its premium button showing the story. A
# second win of level 5 announces nothing.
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
# Level 2: the second item, then the first.
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
wait 5.6
click WinPopup.gobtnNext
# Level 3: the first item, then the second; its tutorial gift leads to the room's decor tutorial, and from
# there home.
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active GiftPopup.buttonGetIt 15
click GiftPopup.buttonGetIt
wait until active RoomPopup.ListitemRoomValues[0].goTutorial 5
click RoomPopup.ListitemRoomValues[0]
wait 0.5
click /Canvas/RoomPopup/Dock/Content/ButtonClose
wait until active Menu.UIMenu 5
wait 1
click Menu.ButtonStartGO
# Level 4: the second item, then the first.
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
wait 5.6
click WinPopup.gobtnNext
# Level 5: the first item, the second, the first.
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
# t = 0 of level 5's first win
expect inactive UnlockPremiumPopup
expect key DataLevelNormal "{\"LastProcessing\":5,\"Current\":5,\"LastWin\":4,\"Count\":40}"
wait 3.05
expect active UnlockPremiumPopup
expect text UnlockPremiumPopup.NameStoryText "Starlight Bakery"
expect text UnlockPremiumPopup.PerStoryText "0/3"
expect field UnlockPremiumPopup.ImageGift.sprite "Premium/Story1"
expect key UnlocPremium4 1
expect inactive UnlockPremiumPopup.buttonAdsPlay
expect inactive UnlockPremiumPopup.buttonLoseIt
wait 0.55
expect active UnlockPremiumPopup.buttonAdsPlay
expect field UnlockPremiumPopup.buttonAdsPlay.Button.interactable false
wait 0.5
expect field UnlockPremiumPopup.buttonAdsPlay.Button.interactable true
wait 3
expect inactive UnlockPremiumPopup.buttonLoseIt
wait 0.5
expect active UnlockPremiumPopup.buttonLoseIt
click UnlockPremiumPopup.buttonLoseIt
wait 0.3
expect inactive UnlockPremiumPopup
expect field WinPopup.isShow true
# The story is reachable now: the win popup's premium button names it.
expect active WinPopup.gobtnPremium
expect text WinPopup.txtNamePremium "Starlight Bakery"
wait 3
expect field WinPopup.isEnibleClick true
click WinPopup.gobtnRestart
# Level 5 again: no second announcement, and no second gift bar.
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
wait 5
expect inactive UnlockPremiumPopup
expect inactive WinPopup.goGift
expect field WinPopup.isEnibleClick true
expect events analytics completed_level_5 2
