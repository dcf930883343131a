# The shop asks whether the device is online each time it opens: offline, a notice asks the player to check
# the connection, and the shop stays open.
# save: Tutorial_Done_Key 1
wait 1.6
click Menu.Coin
wait 0.6
expect active ShopPopup
expect inactive Menu.infoNotice
click /Canvas/ShopPopup/Content/ButtonClose
wait 0.5
ads internet off
click Menu.Coin
wait 0.6
expect active ShopPopup
expect active Menu.infoNotice
expect text Menu.infoNotice.notice "Please check your internet connection to access this function!"
