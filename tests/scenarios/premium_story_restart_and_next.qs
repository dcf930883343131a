# A premium story played from its card for the first time: the card opens its first level for play, and the
# win shows the story with Next (the popup holds the story as it was before the win, the saved one has moved
# on). Restart plays the same level again; that win leads on with Next as well, to the story's second level.
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":5,"Current":5,"LastWin":4,"Count":40}
wait 3
click Menu.ButtonPremiumGO
wait 1
expect active PremiumPopup
expect field PremiumPopup.itemGroups ["/Canvas/PremiumPopup/Content/Pages/Content/Page1"]
expect field GameManager.premium.ListPremium[0].ListLevel[0].isActive false
click "/Canvas/PremiumPopup/Content/Pages/Content/Page1/Starlight Bakery"
wait 0.5
expect inactive PremiumPopup
expect field GameManager.currentState 2
expect field GameManager.premium.ListPremium[0].ListLevel[0].isActive true
expect field GamePlayController.currentLevel "/GamePlay/LevelParent/Level1"
# Its stages are reported as the story's level.
expect events analytics next_stage_new CurStage=p.1.1 1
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
expect field WinPremiumPopup.isEnibleClick false
expect field WinPremiumPopup.currentPremium.CurrentIndex 0
expect field GameManager.premium.ListPremium[0].CurrentIndex 1
expect field GameManager.premium.ListPremium[0].LastWinIndex 0
expect field GameManager.premium.ListPremium[0].isComplete false
wait 2
expect text WinPremiumPopup.textProgress "Starlight Bakery"
expect field WinPremiumPopup.imageBg.sprite "Premium/Story1"
wait 3.5
expect field GameManager.userData.Coin 250
expect active WinPremiumPopup.gobtnNext
expect inactive WinPremiumPopup.gobtnFinish
expect active WinPremiumPopup.gobtnRestart
click WinPremiumPopup.gobtnRestart
wait 0.5
expect inactive WinPremiumPopup
expect field GamePlayController.currentLevel "/GamePlay/LevelParent/Level1"
expect field GamePlayController.statusGame 0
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
expect field WinPremiumPopup.currentPremium.CurrentIndex 0
expect field GameManager.premium.ListPremium[0].CurrentIndex 1
expect field GameManager.userData.Coin 350
click WinPremiumPopup.gobtnNext
wait 0.5
expect inactive WinPremiumPopup
expect field GamePlayController.currentLevel "/GamePlay/LevelParent/Level2"
expect field GameManager.currentState 2
# Next plays the level whether or not it was opened, and does not open it.
expect field GameManager.premium.ListPremium[0].ListLevel[1].isActive false
