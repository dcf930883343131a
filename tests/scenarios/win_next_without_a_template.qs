# Next when the level that is now current has no template (past the last shipped level): the coming-soon
# popup opens over the win popup, which stays with its buttons; Home still leads home.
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
# As if the player were at the end of what is shipped.
set GameManager.levelDataNormal.Current 60
click WinPopup.gobtnNext
wait 0.5
expect active CommingSoonPopup
expect active WinPopup
expect field WinPopup.isShow true
expect field WinPopup.isEnibleClick true
expect active /GamePlay/LevelParent/Level1
expect field GameManager.levelDataNormal.Current 60
click /Canvas/CommingSoonPopup/Content/ButtonOk
wait 1
expect inactive CommingSoonPopup
expect active WinPopup
click WinPopup.gobtnHome
wait 0.5
expect inactive WinPopup
expect active Menu.UIMenu
expect field GameManager.currentState 0
