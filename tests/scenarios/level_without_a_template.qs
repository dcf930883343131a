# save: Tutorial_Done_Key 1
# A level asked for whose template the game does not ship (here a premium level id no story has): the
# coming-soon popup opens in its place, nothing is played and no progress moves; closing the popup, with no
# level on screen, leads home.
wait 1.2
call GamePlayController SelectLevelPremium 99
wait 0.5
expect active CommingSoonPopup
expect active Menu.UIGamePlay
expect field GameManager.currentState 2
expect field GamePlayController.statusGame 0
expect field GameManager.premium.ListPremium[0].CurrentIndex 0
expect field GameManager.premium.ListPremium[0].LastWinIndex 0
expect key DataLevelNormal "{\"LastProcessing\":0,\"Current\":0,\"LastWin\":0,\"Count\":40}"
click /Canvas/CommingSoonPopup/Content/ButtonOk
wait 1
expect inactive CommingSoonPopup
expect active Menu.UIMenu
expect field GameManager.currentState 0
