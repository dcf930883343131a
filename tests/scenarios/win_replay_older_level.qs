# Replaying an older level (level 1 once level 2 is won): the win popup shows no gift bar, offers no premium
# story, and its buttons act from 2 s on (they appear at 4.5 s); the progress keeps its furthest win and
# Next leads to the level after the replayed one.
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
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
wait 5.6
click WinPopup.gobtnHome
wait 0.5
expect inactive WinPopup
expect active Menu.UIMenu
expect key DataLevelNormal "{\"LastProcessing\":2,\"Current\":2,\"LastWin\":1,\"Count\":40}"
wait 1
click Menu.ButtonLstLevelGO
wait 1
click /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/1
wait until active IntroductionPopup.nextButton 5
click IntroductionPopup.nextButton
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 15
# t = 0 of the replay's win
expect field WinPopup.isEnibleClick false
expect key DataLevelNormal "{\"LastProcessing\":2,\"Current\":1,\"LastWin\":1,\"Count\":40}"
wait 2.05
# t = 2.05: the buttons will act as soon as they are there
expect field WinPopup.isEnibleClick true
expect inactive WinPopup.gobtnNext
wait 1.5
# t = 3.55: no gift bar for a replay; the calendar is level 1's
expect field WinPopup.calander.animationName "calendar/calendar_day10"
expect inactive WinPopup.goGift
expect field GameManager.userData.Coin 300
expect inactive UnlockPremiumPopup
wait 1.2
expect active WinPopup.gobtnNext
expect inactive WinPopup.goGift
wait 3
expect inactive GiftPopup
expect inactive WinPopup.goGift
expect events analytics completed_level_1 2
expect events analytics completed_level_2 1
expect events analytics earn_success Type=1 3
click WinPopup.gobtnNext
wait 0.5
expect active /GamePlay/LevelParent/Level2
