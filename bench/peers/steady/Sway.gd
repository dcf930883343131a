# Every object sways a little each frame, as idle decorations do (our Sway component).
extends Node2D

var phase = 0.0
var glow = 0.0  # a value tween's target (our glow floats)


func _process(delta):
	phase += delta
	position.y = 0.05 * sin(phase * 2.0)
