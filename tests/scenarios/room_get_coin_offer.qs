# The get-coin offer over the room popup pays one video (counVideoAdsOnGetMore, 200 by default) and closes
# itself half a second after the reward; the basket's price, out of reach before, turns white at once.
# save: Tutorial_Done_Key 1
# save: Data {"Coin":100,"FailCount":0,"playingTime":0}
wait 1.6
click Menu.ButtonRoom
wait 0.6
click RoomPopup.ListitemRoomObjects[5]
wait 0.3
expect field RoomPopup.ListitemRoomValues[1].txtValuePrice.color [1,0.36,0.36,1]
click RoomPopup.ListitemRoomValues[1]
wait 0.4
expect active GetCoinPopup
click GetCoinPopup.buttonGetit
wait 0.2
ads reward
frames 2
expect field GameManager.userData.Coin 300
expect field GetCoinPopup.isclickAds true
expect events analytics video_ad CurLevel=1 Place=6 1
expect events attribution af_rewarded_total af_adrev_ad_type=rewared_video 1
expect events analytics earn_success Type=2 1
expect field RoomPopup.ListitemRoomValues[1].txtValuePrice.color [1,1,1,1]
ads close
wait 0.4
expect active GetCoinPopup
wait 0.3
expect inactive GetCoinPopup
# The room popup is still there to spend them.
expect active RoomPopup
