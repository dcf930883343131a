# A video that fails to show reaches every popup listening for it: the win popup's multiplier failing closes
# the premium announcement 0.15 s later (behind a full fade), and the gift's own video failing closes the gift
# without giving it.
# options: --ads latency=0
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":4,"Current":4,"LastWin":3,"Count":40}
wait 1
set RoomData.roomObjectConfigs[0].roomValueConfigs[2].LevelUnlock 5
click Menu.ButtonStartGO
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 10
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
wait 3.2
expect active UnlockPremiumPopup
# The multiplier's video (asked for as the button would) fails.
call WinPopup HandleClicked
wait 0.1
ads fail
wait 0.1
expect active UnlockPremiumPopup
wait 0.1
expect inactive UnlockPremiumPopup
expect field WinPopup.isClickX2Ads false
expect field WinPopup.isShow true
wait until active GiftPopup 5
wait 1.1
click GiftPopup.buttonVideoAds
wait 0.2
ads fail
wait 0.1
expect active GiftPopup
wait 0.1
expect inactive GiftPopup
expect field GameManager.room.roomObjects[0].ListValue[2].isActive false
expect field GameManager.room.roomObjects[0].IdValue 0
expect events analytics video_ad 0
expect events analytics purchase_item 0
expect field WinPopup.isEnibleClick true
expect field GameManager.currentState 1
