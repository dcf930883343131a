# Effects switched off in an earlier run: the settings popup shows them off, the music as saved, and the
# sound controller starts with them off.
# save: Tutorial_Done_Key 1
# save: SoundEnable 0
wait 1.6
click Menu.ButtonSettingGO
wait 0.4
expect inactive SettingPopup.soundEnableObj
expect active SettingPopup.musicEnableObj
click /Canvas/SettingPopup/Content/Music/Switch
wait 0.2
expect key MusicEnable 0
# No press has made a sound, so no effect source was ever needed.
expect field SoundController.audioSources []
