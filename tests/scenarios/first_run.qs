# The very first start skips the home view: the player lands in level 1 at once, and the saved tutorial flag
# keeps later starts on the home view.
wait 0.5
expect key Tutorial_Done_Key 1
expect field GameManager.currentState 1
expect inactive Menu.UIMenu
expect inactive Menu.Coin
expect active Menu.UIGamePlay
# Level 1 is on screen, opening with its chapter introduction.
expect active /GamePlay/LevelParent/Level1
expect active Menu.introductionPopup
