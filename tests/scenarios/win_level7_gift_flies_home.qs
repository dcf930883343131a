# A decor gift won for a video on its own (level 7): the gift popup closes, the choice is given and saved, and
# its room picture flies from the middle of the win popup to the Home button, which bounces as it lands; the
# win popup stays, its buttons acting.
# options: --ads latency=0
# save: Tutorial_Done_Key 1
# save: Tutorial_Decor 1
# save: DataLevelNormal {"LastProcessing":6,"Current":6,"LastWin":5,"Count":40}
wait 1
expect field RoomData.roomObjectConfigs[1].IdObj 2
expect field RoomData.roomObjectConfigs[1].roomValueConfigs[2].IdValue 2
set RoomData.roomObjectConfigs[1].roomValueConfigs[2].LevelUnlock 7
click Menu.ButtonStartGO
wait until active ChooseStagePopup.lstItemChoose[1] 15
click ChooseStagePopup.lstItemChoose[1]
wait until active WinPopup 15
wait until inactive WinPopup 5
wait until active ChooseStagePopup.lstItemChoose[0] 15
click ChooseStagePopup.lstItemChoose[0]
wait until active WinPopup 15
wait until active GiftPopup 9
expect field GiftPopup.idObj 2
expect field GiftPopup.idValue 2
wait 1.1
click GiftPopup.buttonVideoAds
wait 0.2
ads reward
wait 0.05
ads close
expect inactive GiftPopup
expect active WinPopup.imageItemFly
expect field WinPopup.imageItemFly.sprite "Room/Sofa2"
expect field GameManager.room.roomObjects[1].IdValue 2
expect field GameManager.room.roomObjects[1].ListValue[2].isActive true
expect events analytics video_ad CurLevel=2 Place=4 1
expect events attribution af_rewarded_decor af_content_id=2 1
wait 3
# The picture has flown and faded; the win popup goes on.
expect field WinPopup.isShow true
expect field WinPopup.isEnibleClick true
expect field WinPopup.imageItemFly.color [1,1,1,0]
click WinPopup.gobtnHome
wait 0.5
expect inactive WinPopup
expect active Menu.UIMenu
