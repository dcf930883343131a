# A player's first start on an empty data folder: the four records are written with the first-run values,
# and the sound controller is up.
wait 1
expect field GameManager.userData.Coin 150
expect field GameManager.userData.FailCount 0
expect field GameManager.levelDataNormal.Current 0
expect field GameManager.levelDataNormal.Count 40
expect key Data "{\"Coin\":150,\"FailCount\":0,\"playingTime\":0}"
expect key DataLevelNormal "{\"LastProcessing\":0,\"Current\":0,\"LastWin\":0,\"Count\":40}"
expect active SoundController
# Coins spent for debugging are saved at once.
call GameManager DebugAddCoins 25
expect field GameManager.userData.Coin 175
