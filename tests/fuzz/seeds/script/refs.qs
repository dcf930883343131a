# Every kind of REF and word the runner reads.
wait 0.5
frames 3
click /Canvas/Menu
call GameManager DebugAddCoins 25
call /GameManager SaveData
expect active /Canvas
expect inactive GameManager.userData
expect text Menu.txtCoin "150"
expect key Data "{\"Coin\":150}"
expect key SoundEnable 1
expect field GameManager.userData.Coin 175
expect field GameManager.levelDataNormal {"Current": 0, "LastWin": 0}
expect field GameManager.room.roomObjects[0].ListValue[1].isActive false
expect field GameManager.roomDataConfig.roomObjectConfigs[0] [1, 2.5, "x", null]
ads ready on
dump "out file.json"
screenshot shot.png
