# The decor tutorial: after the first win of level 3 the gift popup hands over the star lamp; the room popup
# opens on the lamp slot with a hand on the tutorial's choice, the slots and the close button do not react,
# and only that choice does: it is placed, owned and saved, and the popup works as usual from then on.
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":3,"Current":3,"LastWin":2,"Count":10}
wait 1.6
call GiftPopup OnOpenTutorialGift
wait 0.7
click GiftPopup.buttonGetIt
wait 1
expect inactive GiftPopup
expect active RoomPopup
expect key Tutorial_DecorStep2 1
expect field RoomPopup.ListitemRoomValues[0].roomValue.idValue -1
expect active RoomPopup.ListitemRoomValues[0].goTutorial
expect inactive RoomPopup.ListitemRoomValues[0].goPriceAds
expect active RoomPopup.ListitemRoomObjects[2].ImageCheck
expect inactive RoomPopup.ListitemRoomObjects[0].ImageCheck

click RoomPopup.ListitemRoomObjects[0]
wait 0.3
expect field RoomPopup.ListitemRoomValues[0].currentIdObj 3
click /Canvas/RoomPopup/Dock/Content/ButtonClose
wait 0.5
expect active RoomPopup
# The arc lamp (200 coins, 150 in hand) would open the get-coin offer outside the tutorial.
click RoomPopup.ListitemRoomValues[2]
wait 0.3
expect inactive GetCoinPopup

click RoomPopup.ListitemRoomValues[0]
wait 0.3
expect key Tutorial_Decor 1
expect field GameManager.room.roomObjects[2].IdValue -1
expect field GameManager.room.roomObjects[2].ListValue[2].isActive true
expect events analytics purchase_item Category=3 Type=-1 1
expect active RoomPopup.ListitemRoomValues[0].goEnable
expect inactive RoomPopup.ListitemRoomValues[0].goTutorial

click RoomPopup.ListitemRoomObjects[0]
wait 0.3
expect field RoomPopup.ListitemRoomValues[0].currentIdObj 1
click /Canvas/RoomPopup/Dock/Content/ButtonClose
wait 0.5
expect inactive RoomPopup
