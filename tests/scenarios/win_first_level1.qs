# The first win of level 1 on a fresh start, step by step: the title and the stage-success sound at once,
# fireworks at 1 s, the result panel at 2 s, the calendar's page for ten days left at 2.5 s, the level's coins
# at 3 s, the gift bar from 3.5 s filling 0 % -> 33 % (no gift), the buttons at 4.5 s that act only once the bar
# has filled, at 5.5 s; then Next plays level 2.
wait until active IntroductionPopup.nextButton 5
click IntroductionPopup.nextButton
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
# Stage 1 passed: the stage-success display, then stage 2.
wait until active WinPopup 10
expect field WinPopup.isShow false
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 15
# t = 0
expect field WinPopup.isShow true
expect field WinPopup.isEnibleClick false
expect active WinPopup.GameOverText
expect inactive WinPopup.ParentContinue
expect inactive WinPopup.fireWork
expect text WinPopup.txtNumberWatchVideoX "X4"
expect field GameManager.isFailRestartLevel false
expect events analytics completed_level_1 1
expect key DataLevelNormal "{\"LastProcessing\":1,\"Current\":1,\"LastWin\":0,\"Count\":40}"
wait 1.05
expect active WinPopup.fireWork
expect field GameManager.userData.Coin 150
wait 1
# t = 2.05: the result panel; the coin counter pops in, display-only
expect inactive WinPopup.GameOverText
expect active WinPopup.ParentContinue
expect active Menu.Coin
expect inactive WinPopup.calander
wait 0.5
# t = 2.55: ten days left in this block of ten
expect active WinPopup.calander
expect field WinPopup.calander.animationName "calendar/calendar_day10"
expect inactive WinPopup.AvatarImage
wait 0.5
# t = 3.05: the coins of the level, saved
expect field GameManager.userData.Coin 200
expect key Data "{\"Coin\":200,\"FailCount\":0,\"playingTime\":0}"
expect events analytics earn_success Type=1 1
expect inactive WinPopup.goGift
expect inactive RatingPopup
expect inactive UnlockPremiumPopup
wait 0.5
# t = 3.55: the gift bar at its start
expect active WinPopup.goGift
expect text WinPopup.txtSlideGift "0%"
wait 1
# t = 4.55: the buttons come, but do not act yet
expect active WinPopup.gobtnHome
expect active WinPopup.gobtnNext
expect active WinPopup.gobtnRestart
expect field WinPopup.isEnibleClick false
click WinPopup.gobtnNext
wait 0.3
expect field WinPopup.isShow true
expect field GameManager.levelDataNormal.Current 1
wait 0.7
# t = 5.55: the bar is at a third; no gift on level 1
expect text WinPopup.txtSlideGift "33%"
expect field WinPopup.isEnibleClick true
wait 3
expect inactive GiftPopup
expect active WinPopup.goGift
expect events analytics earn_success 1
expect events analytics spend 0
expect events analytics video_ad 0
expect events attribution af_rewarded_ad_view 0
click WinPopup.gobtnNext
wait 0.5
expect inactive WinPopup
expect active /GamePlay/LevelParent/Level2
