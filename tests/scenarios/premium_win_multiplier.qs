# The premium coin multiplier: a rewarded video watched before the level's coins arrive makes the win pay
# coinPremium x numberWatchVideoX in all (100 + 300), each part reported as its own earning.
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":5,"Current":5,"LastWin":4,"Count":40}
wait 3
click Menu.ButtonPremiumGO
wait 1
click "/Canvas/PremiumPopup/Content/Pages/Content/Page1/Starlight Bakery"
wait until active ChooseStagePopup 20
wait 1
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 20
wait until inactive WinPopup 20
wait until active ChooseStagePopup 20
wait 1
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPremiumPopup 20
wait 0.5
expect active WinPremiumPopup
expect text WinPremiumPopup.txtNumberWatchVideoX "X4"
# The result panel with the multiplier comes at 2 s, the coins at 3 s.
wait 1.7
expect field GameManager.userData.Coin 150
click WinPremiumPopup.gobtnX2Coin
wait 0.2
ads reward
ads close
wait 0.1
expect field GameManager.userData.Coin 450
expect field WinPremiumPopup.isClickWatchADs true
expect inactive WinPremiumPopup.bannerCoin
wait 1
expect field GameManager.userData.Coin 550
expect events analytics earn_success Type=4 1
expect events analytics earn_success Type=5 1
expect events attribution af_rewarded_ad_view 1
