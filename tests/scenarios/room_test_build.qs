# A test build hands choices out without paying: coins are neither checked nor spent, a video choice comes
# at once without a video (with its reports), and the decor tutorial's choice is not given.
# options: --set GameManager.IsTestApp=true
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":3,"Current":3,"LastWin":2,"Count":10}
wait 1.6
call GiftPopup OnOpenTutorialGift
wait 0.7
click GiftPopup.buttonGetIt
wait 1
click RoomPopup.ListitemRoomValues[0]
wait 0.3
expect key Tutorial_Decor 1
expect field GameManager.room.roomObjects[2].IdValue 0
expect field GameManager.room.roomObjects[2].ListValue[2].isActive false

# Mochi's basket, 300 coins, with 150.
click RoomPopup.ListitemRoomObjects[5]
wait 0.3
click RoomPopup.ListitemRoomValues[1]
wait 0.3
expect inactive GetCoinPopup
expect field GameManager.userData.Coin 150
expect field GameManager.room.roomObjects[5].IdValue 1
expect field GameManager.room.roomObjects[5].ListValue[0].isActive true
expect events analytics spend 0

# The striped rug, a video choice.
click RoomPopup.ListitemRoomObjects[0]
wait 0.3
click RoomPopup.ListitemRoomValues[1]
wait 0.3
expect field GameManager.room.roomObjects[0].IdValue 1
expect events analytics video_ad CurLevel=1 Place=5 1
expect events attribution af_rewarded_decor 1
