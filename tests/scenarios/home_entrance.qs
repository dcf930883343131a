# The home view's entrance: for its first 0.75 s the home buttons do nothing while sound and music still
# switch; then play starts the level. The coin counter rolls to the balance whenever the coins change.
wait 0.5
# Home from a level, as the result popups' Home button does.
call Menu.introductionPopup OnClose
call Menu ReturnHome true
expect field GameManager.currentState 0
expect active Menu.UIMenu
expect field Menu.isPlayingAnimShow true
wait 0.3
call Menu OnPlayButtonClick
call Menu OnLevelButtonClick
call Menu OnOpenShopPopupClick
call Menu OnSettingButtonClick
call Menu OnPremiumButtonClick
call Menu OnRoomPopupButtonClick
expect field GameManager.currentState 0
expect active Menu.UIMenu
expect inactive LevelPopup
expect inactive ShopPopup
expect inactive SettingPopup
expect inactive PremiumPopup
expect inactive RoomPopup
call Menu OnSoundButtonClick
expect key SoundEnable 0
call Menu OnMusicButtonClick
expect key MusicEnable 0
# Still blocked just before the settings button has grown in, free just after.
wait 0.4
expect field Menu.isPlayingAnimShow true
wait 0.1
expect field Menu.isPlayingAnimShow false
expect text Menu.CoinText "150"
# A gain of 30 rolls the number to the new balance in half a second.
call GameManager DebugAddCoins 30
expect text Menu.CoinText "150"
wait 0.55
expect text Menu.CoinText "180"
# The play button now starts the current level.
click Menu.ButtonStartGO
wait 0.2
expect field GameManager.currentState 1
expect inactive Menu.UIMenu
expect inactive Menu.Coin
