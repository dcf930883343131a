# Two video choices of the rug slot: the striped rug (level 3) and the heart rug (level 7). The heart rug's
# video is closed before it pays; then the striped rug's video pays, and only the striped rug is unlocked.
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":6,"Current":6,"LastWin":6,"Count":10}
wait 1.6
click Menu.ButtonRoom
wait 0.6
expect active RoomPopup.ListitemRoomValues[1].goPriceAds
expect active RoomPopup.ListitemRoomValues[3].goPriceAds
click RoomPopup.ListitemRoomValues[3]
wait 0.3
ads close
wait 1
click RoomPopup.ListitemRoomValues[1]
wait 0.3
ads reward
ads close
wait 0.5
expect field GameManager.room.roomObjects[0].IdValue 1
expect field GameManager.room.roomObjects[0].ListValue[1].isActive true
expect field GameManager.room.roomObjects[0].ListValue[3].isActive false
expect events analytics video_ad CurLevel=1 Place=5 1
expect events attribution af_rewarded_decor 1
expect events analytics purchase_item Category=1 Type=1 1
expect events analytics purchase_item 1
expect active RoomPopup.ListitemRoomValues[1].goEnable
expect active RoomPopup.ListitemRoomValues[3].goPriceAds
