# A looping routine with every kind of wait a scene script uses (our Blinker): game seconds, a frame, a
# condition.
extends "res://Sway.gd"

var blinks = 0


func _ready():
	_blink()


func _blink():
	while true:
		yield(get_tree().create_timer(0.25, false), "timeout")
		blinks += 1
		yield(get_tree(), "idle_frame")
		while not (blinks % 2 == 0 or Engine.get_idle_frames() % 3 == 0):
			yield(get_tree(), "idle_frame")
