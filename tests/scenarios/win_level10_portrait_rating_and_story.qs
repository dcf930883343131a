# The first win of level 10, the last of a block of ten: no calendar; Mia's portrait of the first block pops
# in and at 5 s gives way to the next with its caption. At 3 s the rating question comes (the rating step is
# 10), asked once for good, and with it the announcement of the story that unlocks at level 10. A second win
# of level 10 asks nothing and announces nothing.
# options: --ads latency=0
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":9,"Current":9,"LastWin":8,"Count":40}
wait 1
click Menu.ButtonStartGO
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 15
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[2] 15
click ChooseStagePopup.lstItemChoose[2]
wait until active WinPopup 15
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
# t = 0 (the portrait is on the result panel, which shows from 2 s)
expect field WinPopup.isShow true
expect field WinPopup.AvatarImage.sprite "UI/Results/Portrait0"
expect inactive RatingPopup
wait 2.6
expect inactive WinPopup.calander
expect active WinPopup.AvatarImage
wait 0.45
# t = 3.05: the question and the announcement, the rating first (under it)
expect active RatingPopup
expect key RateKey 1
expect active UnlockPremiumPopup
expect text UnlockPremiumPopup.NameStoryText "A Night at the Museum"
expect text UnlockPremiumPopup.PerStoryText "0/4"
expect key UnlocPremium9 1
wait 1.9
# t = 4.95: the first portrait still
expect inactive WinPopup.txtNextDrovak
expect field WinPopup.AvatarImage.sprite "UI/Results/Portrait0"
wait 0.65
# t = 5.6: the next portrait, with its caption
expect active WinPopup.txtNextDrovak
expect field WinPopup.AvatarImage.sprite "UI/Results/Portrait1"
# Level 10 fills the first half of the gift bar: no gift.
expect text WinPopup.txtSlideGift "50%"
wait 2
expect inactive GiftPopup
click UnlockPremiumPopup.buttonLoseIt
wait 0.3
expect inactive UnlockPremiumPopup
click RatingPopup.ListButton[3]
wait 3
expect inactive RatingPopup
expect events links https://play.google.com/store/apps/details?id=com.kaveli.quarn 0
expect field WinPopup.isEnibleClick true
click WinPopup.gobtnRestart
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 15
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[2] 15
click ChooseStagePopup.lstItemChoose[2]
wait until active WinPopup 15
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
wait 3.5
expect inactive RatingPopup
expect inactive UnlockPremiumPopup
expect events analytics completed_level_10 2
