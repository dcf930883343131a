# options: --ads latency=0
# The coin multiplier of the win popup. Earned by a video at 2 s, before the level's coins at 3 s: it pays the
# video bonus less the level's coins at once, so the level pays 50 x 4 = 200 in all; the banner goes, the
# button no longer reacts and the earnings, the video and its attribution are reported. On the next win a
# video that fails to show gives the button back.
wait until active IntroductionPopup.nextButton 5
click IntroductionPopup.nextButton
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 15
expect field WinPopup.isClickX2Ads false
wait 2.1
click WinPopup.gobtnX2Coin
wait 0.2
ads reward
wait 0.1
ads close
# t = 2.5, before the level's coins
expect field GameManager.userData.Coin 300
expect field WinPopup.isClickX2Ads true
expect inactive WinPopup.bannerCoin
expect events analytics earn_success Type=2 1
expect events analytics video_ad CurLevel=2 Place=1 1
expect events attribution af_rewarded_ad_view af_level=2 1
expect field WinPopup.gobtnX2Coin.Button.interactable false
wait 0.6
# t = 3.1: the level's coins come on top
expect field GameManager.userData.Coin 350
expect events analytics earn_success Type=1 1
expect key Data "{\"Coin\":350,\"FailCount\":0,\"playingTime\":0}"
wait 2.5
click WinPopup.gobtnNext
# Level 2: the second item, then the first.
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
expect field WinPopup.isClickX2Ads false
expect field WinPopup.gobtnX2Coin.Button.interactable true
wait 2.1
click WinPopup.gobtnX2Coin
wait 0.2
ads fail
wait 0.2
# The video failed: no bonus; the button reacts again as soon as the next video is ready.
expect field WinPopup.isClickX2Ads false
expect field WinPopup.gobtnX2Coin.Button.interactable true
expect active WinPopup.bannerCoin
wait 1
expect field GameManager.userData.Coin 400
expect events analytics earn_success Type=2 1
expect events analytics video_ad 1
