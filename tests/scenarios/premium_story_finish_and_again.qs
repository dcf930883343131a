# The last level of a premium story won for the first time: every star and Finish, which leads to the
# stories over the home view. The finished story's card starts it over from its first level (saved as played
# again), and winning that level shows Next, not Finish.
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":5,"Current":5,"LastWin":4,"Count":40}
# save: PremiumData {"ListPremium":[{"id":1,"CurrentIndex":2,"LastWinIndex":1,"ListLevel":[{"isActive":true},{"isActive":true},{"isActive":true}],"isComplete":false,"isPlayAgain":false}]}
wait 3
click Menu.ButtonPremiumGO
wait 1
click "/Canvas/PremiumPopup/Content/Pages/Content/Page1/Starlight Bakery"
wait 0.5
expect field GamePlayController.currentLevel "/GamePlay/LevelParent/Level3"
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
expect field GameManager.premium.ListPremium[0].isComplete true
expect field GameManager.premium.ListPremium[0].CurrentIndex 2
expect field GameManager.premium.ListPremium[0].LastWinIndex 2
wait 5.5
expect active WinPremiumPopup.gobtnFinish
expect inactive WinPremiumPopup.gobtnNext
click WinPremiumPopup.gobtnFinish
wait 1
expect inactive WinPremiumPopup
expect active PremiumPopup
expect active Menu.UIMenu
expect field GameManager.currentState 0
click "/Canvas/PremiumPopup/Content/Pages/Content/Page1/Starlight Bakery"
wait 0.5
expect field GameManager.premium.ListPremium[0].CurrentIndex 0
expect field GameManager.premium.ListPremium[0].isPlayAgain true
expect field GamePlayController.currentLevel "/GamePlay/LevelParent/Level1"
wait until active ChooseStagePopup 20
wait 1
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 20
wait until inactive WinPopup 20
wait until active ChooseStagePopup 20
wait 1
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPremiumPopup 20
wait 6
expect active WinPremiumPopup.gobtnNext
expect inactive WinPremiumPopup.gobtnFinish
expect field GameManager.premium.ListPremium[0].CurrentIndex 1
