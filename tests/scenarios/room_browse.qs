# Browsing a new player's room: locked choices show "关卡  " and the level to win and do nothing when tapped;
# the lamp's choices come in ascending value order (the tutorial's -1 first) whatever the saved order; the
# selected choice changes nothing when tapped again.
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":1,"Current":1,"LastWin":1,"Count":10}
wait 1.6
click Menu.ButtonRoom
wait 0.6
# The rugs: free (selected), video at level 3, coins at level 6, video at level 7.
expect active RoomPopup.ListitemRoomValues[0].goEnable
expect active RoomPopup.ListitemRoomValues[1].goUnlock
expect text RoomPopup.ListitemRoomValues[1].txtLevelUnlock "关卡  3"
expect text RoomPopup.ListitemRoomValues[2].txtLevelUnlock "关卡  6"
expect inactive RoomPopup.ListitemRoomValues[2].goPriceValue
click RoomPopup.ListitemRoomValues[2]
wait 0.3
click RoomPopup.ListitemRoomValues[1]
wait 0.3
expect inactive GetCoinPopup
expect field GameManager.room.roomObjects[0].IdValue 0
expect events analytics purchase_item 0

# The sofa of level 2 is within reach (the level after the furthest won), the lamp's -1 is not.
click RoomPopup.ListitemRoomObjects[1]
wait 0.3
expect active RoomPopup.ListitemRoomValues[1].goPriceValue
click RoomPopup.ListitemRoomObjects[2]
wait 0.3
expect field RoomPopup.ListitemRoomValues[0].roomValue.idValue -1
expect field RoomPopup.ListitemRoomValues[1].roomValue.idValue 0
expect field RoomPopup.ListitemRoomValues[2].roomValue.idValue 1
expect text RoomPopup.ListitemRoomValues[0].txtLevelUnlock "关卡  3"
expect active RoomPopup.ListitemRoomObjects[2].ImageCheck
expect inactive RoomPopup.ListitemRoomObjects[0].ImageCheck

click RoomPopup.ListitemRoomValues[1]
wait 0.3
expect field GameManager.room.roomObjects[2].IdValue 0
expect active RoomPopup.ListitemRoomValues[1].goEnable
