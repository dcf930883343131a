# The settings popup switches music and effects: each switch is saved at once and heard at once. Music off
# stops it; music on starts it again from its beginning. Effects off: the switch's own click is not heard;
# effects on: it is. Closed, the popup puts the coin counter back over the fade panel.
# save: Tutorial_Done_Key 1
wait 1.6
click Menu.ButtonSettingGO
wait 0.4
expect active SettingPopup
expect active SettingPopup.soundEnableObj
expect active SettingPopup.musicEnableObj
expect field Menu.Coin.Canvas.sortingOrder 2
expect field SoundController.bgSoundSource.playing true

click /Canvas/SettingPopup/Content/Music/Switch
wait 0.3
expect key MusicEnable 0
expect inactive SettingPopup.musicEnableObj
expect field SoundController.bgSoundSource.playing false

# A press acts when its bounce ends, 0.1 s after the click; the click sound is then playing for a few frames.
click /Canvas/SettingPopup/Content/Sound/Switch
frames 6
expect key SoundEnable 0
expect inactive SettingPopup.soundEnableObj
expect field SoundController.audioSources[0].playing false

click /Canvas/SettingPopup/Content/Music/Switch
frames 6
expect key MusicEnable 1
expect field SoundController.bgSoundSource.playing true
# From the clip's beginning: one frame into it.
expect field SoundController.bgSoundSource.time 0.016666668
expect field SoundController.audioSources[0].playing false

click /Canvas/SettingPopup/Content/Sound/Switch
frames 6
expect key SoundEnable 1
expect active SettingPopup.soundEnableObj
expect field SoundController.audioSources[0].playing true

click /Canvas/SettingPopup/Content/ButtonClose
wait 0.5
expect inactive SettingPopup
expect field Menu.Coin.Canvas.sortingOrder 5

# Closed while it is still opening, it still ends hidden with the counter back in place.
click Menu.ButtonSettingGO
wait 0.15
call SettingPopup OnClose
wait 0.5
expect inactive SettingPopup
expect field Menu.Coin.Canvas.sortingOrder 5

# Opened again while it is still fading out: it stays open, over the dimmed home view, with the counter under
# the dimming.
call Menu OnSettingButtonClick
wait 0.5
call SettingPopup OnClose
wait 0.1
call Menu OnSettingButtonClick
wait 0.5
expect active SettingPopup
expect field SettingPopup.isShow true
expect field Menu.Coin.Canvas.sortingOrder 2
