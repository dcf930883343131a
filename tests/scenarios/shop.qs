# The shop, opened from the coin counter: two videos pay twice counVideoAdsOnGetMore, each with its reports,
# and the shop stays open. The counter cannot be tapped while the shop is open, and can again after.
# save: Tutorial_Done_Key 1
wait 1.6
click Menu.Coin
wait 0.6
expect active ShopPopup
expect text ShopPopup.txtAmount "+200"
click Menu.Coin
expect field Menu.Coin.BaseButton.isAnimRun false

click ShopPopup.buttonGetit
wait 0.2
ads reward
ads close
wait 1.5
click ShopPopup.buttonGetit
wait 0.2
ads reward
ads close
wait 1
expect field GameManager.userData.Coin 550
expect events analytics video_ad Place=6 2
expect events attribution af_rewarded_total 2
expect events analytics earn_success Type=2 2
expect active ShopPopup

click /Canvas/ShopPopup/Content/ButtonClose
wait 0.5
expect inactive ShopPopup
click Menu.Coin
expect field Menu.Coin.BaseButton.isAnimRun true
wait 0.6
expect active ShopPopup
