# Timed self-calls (our Pulser): half repeat every 0.2 s after 0.1 s, half re-arm a one-shot 0.15 s call. The
# scene tree's timers stand for our timed calls: like them, they are not nodes.
extends "res://Sway.gd"

var repeating = true
var pulses = 0


func _ready():
	_arm(0.1 if repeating else 0.15)


func _arm(seconds):
	get_tree().create_timer(seconds, false).connect("timeout", self, "pulse")


func pulse():
	pulses += 1
	_arm(0.2 if repeating else 0.15)
