# The first win of level 5 with a decor choice that unlocks there: the premium story's announcement comes at
# 3 s, the bar reaches the gift and the gift popup opens over it at about 7.5 s in its normal form (the video
# button from 0.5 s, reacting from 1 s; "no thanks" only from 4.5 s). Both popups pay on the decor
# placement's reward, so one video watched in the gift popup gives the gift (selected, owned, saved and
# reported) and also plays the new story (the win popup closes, the story's first level starts).
# options: --ads latency=0
# save: Tutorial_Done_Key 1
# save: DataLevelNormal {"LastProcessing":4,"Current":4,"LastWin":3,"Count":40}
wait 1
# The rug's coin choice unlocks at level 5 for this journey.
expect field RoomData.roomObjectConfigs[0].IdObj 1
expect field RoomData.roomObjectConfigs[0].roomValueConfigs[2].IdValue 2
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
wait 3.05
expect active UnlockPremiumPopup
wait 2.5
# t = 5.55: the bar is full (50 % -> 100 % on a level with an odd number)
expect text WinPopup.txtSlideGift "100%"
expect key GiftLevel4 1
expect inactive GiftPopup
wait until active GiftPopup 2.5
# about 7.5 s in: the gift, over the announcement
expect field WinPopup.isEnibleClick true
expect active UnlockPremiumPopup
expect field GiftPopup.idObj 1
expect field GiftPopup.idValue 2
expect field GiftPopup.ImageGift.sprite "Room/Rug2"
expect inactive GiftPopup.buttonVideoAds
expect inactive GiftPopup.buttonGetIt
wait 0.55
expect active GiftPopup.buttonVideoAds
expect active GiftPopup.txtBelowTips
expect field GiftPopup.buttonVideoAds.Button.interactable false
wait 0.5
expect field GiftPopup.buttonVideoAds.Button.interactable true
wait 3.35
expect inactive GiftPopup.buttonLoseIt
wait 0.15
expect active GiftPopup.buttonLoseIt
expect field GameManager.room.roomObjects[0].ListValue[2].isActive false
click GiftPopup.buttonVideoAds
wait 0.3
ads reward
wait 0.1
ads close
wait 0.5
# The gift is the player's, shown in the room and saved; the decor reward is reported once.
expect inactive GiftPopup
expect field GameManager.room.roomObjects[0].IdValue 2
expect field GameManager.room.roomObjects[0].ListValue[2].isActive true
expect events analytics purchase_item 1
expect events analytics video_ad CurLevel=1 Place=4 1
expect events attribution af_rewarded_decor af_content_id=1 1
# The same reward played the new story.
expect inactive UnlockPremiumPopup
expect inactive WinPopup
expect field GameManager.currentState 2
expect field GameManager.premium.ListPremium[0].ListLevel[0].isActive true
expect field UnlockPremiumPopup.levelGoResource "LevelPremium/Level1"
