# Mochi's basket costs 300 coins. With 299 the price shows red and a tap opens the get-coin offer, spending
# nothing; one coin more turns the price white at once, and the purchase leaves 0, shows the basket in the
# room and saves both. Tapping the basket again, now selected, changes nothing.
# save: Tutorial_Done_Key 1
# save: Data {"Coin":299,"FailCount":0,"playingTime":0}
wait 1.6
click Menu.ButtonRoom
wait 0.6
expect active RoomPopup
click RoomPopup.ListitemRoomObjects[5]
wait 0.3
# Mochi's corner has no free choice: first comes the empty one (owned, selected), then the basket.
expect field RoomPopup.ListitemRoomValues[0].roomValue.idValue 0
expect active RoomPopup.ListitemRoomValues[0].goEnable
expect field RoomPopup.ListitemRoomValues[1].roomValue.idValue 1
expect text RoomPopup.ListitemRoomValues[1].txtValuePrice "300"
expect field RoomPopup.ListitemRoomValues[1].txtValuePrice.color [1,0.36,0.36,1]

click RoomPopup.ListitemRoomValues[1]
wait 0.4
expect active GetCoinPopup
expect field GameManager.userData.Coin 299
expect events analytics spend 0
click /Canvas/GetCoinPopup/Content/ButtonClose
wait 0.4
expect inactive GetCoinPopup

call GameManager DebugAddCoins 1
expect field RoomPopup.ListitemRoomValues[1].txtValuePrice.color [1,1,1,1]
click RoomPopup.ListitemRoomValues[1]
wait 0.3
expect inactive GetCoinPopup
expect field GameManager.userData.Coin 0
expect field GameManager.room.roomObjects[5].IdValue 1
expect field GameManager.room.roomObjects[5].ListValue[0].isActive true
expect events analytics spend Type=2 1
expect events analytics purchase_item Category=6 Type=1 1
expect active RoomPopup.ListitemRoomValues[1].goEnable
expect inactive RoomPopup.ListitemRoomValues[1].goPriceValue
expect field Menu.roomMainController.listDecorGO[4].ID 6
expect key RoomData "{\"roomObjects\":[{\"IdObj\":1,\"IdValue\":0,\"ListValue\":[{\"idValue\":0,\"isActive\":true,\"typePriceRoom\":0},{\"idValue\":1,\"isActive\":false,\"typePriceRoom\":1},{\"idValue\":2,\"isActive\":false,\"typePriceRoom\":2},{\"idValue\":3,\"isActive\":false,\"typePriceRoom\":1}]},{\"IdObj\":2,\"IdValue\":0,\"ListValue\":[{\"idValue\":0,\"isActive\":true,\"typePriceRoom\":0},{\"idValue\":1,\"isActive\":false,\"typePriceRoom\":2},{\"idValue\":2,\"isActive\":false,\"typePriceRoom\":1}]},{\"IdObj\":3,\"IdValue\":0,\"ListValue\":[{\"idValue\":0,\"isActive\":true,\"typePriceRoom\":0},{\"idValue\":1,\"isActive\":false,\"typePriceRoom\":2},{\"idValue\":-1,\"isActive\":false,\"typePriceRoom\":1}]},{\"IdObj\":4,\"IdValue\":0,\"ListValue\":[{\"idValue\":1,\"isActive\":false,\"typePriceRoom\":2},{\"idValue\":2,\"isActive\":false,\"typePriceRoom\":1},{\"idValue\":3,\"isActive\":false,\"typePriceRoom\":2}]},{\"IdObj\":5,\"IdValue\":0,\"ListValue\":[{\"idValue\":0,\"isActive\":true,\"typePriceRoom\":0},{\"idValue\":1,\"isActive\":false,\"typePriceRoom\":2},{\"idValue\":2,\"isActive\":false,\"typePriceRoom\":1}]},{\"IdObj\":6,\"IdValue\":1,\"ListValue\":[{\"idValue\":1,\"isActive\":true,\"typePriceRoom\":2},{\"idValue\":2,\"isActive\":false,\"typePriceRoom\":1},{\"idValue\":3,\"isActive\":false,\"typePriceRoom\":2}]}]}"

# The selected choice again: nothing is bought, nothing opens.
click RoomPopup.ListitemRoomValues[1]
wait 0.3
expect inactive GetCoinPopup
expect events analytics purchase_item 1
expect field GameManager.room.roomObjects[5].IdValue 1

# Closing goes back to the home view.
click /Canvas/RoomPopup/Dock/Content/ButtonClose
wait 0.5
expect inactive RoomPopup
expect active Menu.UIMenu
