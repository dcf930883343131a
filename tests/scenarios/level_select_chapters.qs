# The level select of a returning player at level 24 of 40: a page per chapter of ten, opened on the chapter
# of the current level with its name; every tenth level has the special button; the arrows and the pages
# report the chapter in view. A chapter name with spaces around it shows trimmed, a page past the names none.
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":23,"Current":23,"LastWin":22,"Count":40}
wait 3
click Menu.ButtonLstLevelGO
wait 1.5
expect active LevelPopup
expect field LevelPopup.itemGroupLevels ["/Canvas/LevelPopup/Content/Pages/Content/Chapter1","/Canvas/LevelPopup/Content/Pages/Content/Chapter2","/Canvas/LevelPopup/Content/Pages/Content/Chapter3","/Canvas/LevelPopup/Content/Pages/Content/Chapter4"]
expect field LevelPopup.scrollSnap.settledPage 2
expect text LevelPopup.TextChapter "The Big Day"
# The coin counter stays in view above the popup.
expect active Menu.Coin
# Ordinary buttons in the grid, the tenth in the page's second child, crowned.
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/9/Unlock
expect inactive /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Levels/9/Unlock/Crown
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter1/Special/10/Unlock/Crown
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter2/Special/20/Unlock
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter3/Special/30/Lock/Crown
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter4/Special/40/Lock
# Reached, current (pulsing), locked.
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter3/Levels/23/Unlock
expect inactive /Canvas/LevelPopup/Content/Pages/Content/Chapter3/Levels/23/Lock
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter3/Levels/24/During
expect inactive /Canvas/LevelPopup/Content/Pages/Content/Chapter3/Levels/24/Unlock
expect active /Canvas/LevelPopup/Content/Pages/Content/Chapter3/Levels/25/Lock
expect inactive /Canvas/LevelPopup/Content/Pages/Content/Chapter3/Levels/25/During
click /Canvas/LevelPopup/Content/ButtonNext
wait 0.6
expect field LevelPopup.scrollSnap.settledPage 3
expect text LevelPopup.TextChapter "Home Sweet Home"
# The last page does not turn past the end.
click /Canvas/LevelPopup/Content/ButtonNext
wait 0.6
expect field LevelPopup.scrollSnap.settledPage 3
set GameConfigManager.gameconfig.ListNameChapter[1] "  Neighbours  "
call LevelPopup.scrollSnap GoToPage 1
wait 0.5
expect text LevelPopup.TextChapter "Neighbours"
set GameConfigManager.gameconfig.ListNameChapter ["One","Two","Three"]
click /Canvas/LevelPopup/Content/ButtonPrevious
wait 0.6
expect text LevelPopup.TextChapter "One"
call LevelPopup.scrollSnap GoToPage 3
wait 0.5
expect text LevelPopup.TextChapter ""
# Closed by its button.
click /Canvas/LevelPopup/Content/ButtonClose
wait 0.5
expect inactive LevelPopup
