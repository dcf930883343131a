# Timed self-calls (our Pulser): half repeat every 0.2 s after 0.1 s, half re-arm a one-shot 0.15 s call.
extends "res://Sway.gd"

var repeating = true
var pulses = 0
var _timer = Timer.new()


func _ready():
	_timer.one_shot = true
	add_child(_timer)
	_timer.connect("timeout", self, "pulse")
	_timer.start(0.1 if repeating else 0.15)


func pulse():
	pulses += 1
	if repeating:
		_timer.one_shot = false
		if _timer.wait_time != 0.2:
			_timer.start(0.2)
	else:
		_timer.start(0.15)
