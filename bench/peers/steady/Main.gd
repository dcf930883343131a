# The steady-frame scene of our benchmark, object for object: 25 groups of 20 swaying objects (a Blinker on
# every 25th, a Pulser beside it), 100 endless yoyo tweens on the first objects in tree order, then 6000
# frames timed one by one. Godot 3.2's tweens are nodes (a Tween node per tween, under the object it moves),
# so the tree holds 600 nodes for our 500 objects; timed calls and waits use the scene tree's timers, which
# are not nodes. A frame is the whole main-loop iteration, from the first node processed in it to
# the first of the next (run with --fixed-fps 60 --disable-render-loop: no waiting between frames). Prints
# "QUARN_BENCH name value" lines. With the user argument "build-only" it quits once the scene is built and
# warm, for the peak resident memory.
extends Node

const Sway = preload("res://Sway.gd")
const Blinker = preload("res://Blinker.gd")
const Pulser = preload("res://Pulser.gd")

const WARM = 240
const FRAMES = 6000

var _frame = 0
var _last = 0
var _samples = []
var _build_only = false
var _objects = []


func _ready():
	process_priority = -1000  # first in each frame
	_build_only = "build-only" in OS.get_cmdline_args()
	var objects = _objects
	var made = 0
	for g in range(25):
		var group = Sway.new()
		group.name = "Group%d" % g
		add_child(group)
		objects.append(group)
		made += 1
		for i in range(19):
			var o
			if made % 25 == 1:
				o = Blinker.new()
			elif made % 25 == 2:
				o = Pulser.new()
				o.repeating = (made / 25) % 2 == 0
			else:
				o = Sway.new()
			o.name = "Item%d" % i
			o.position = Vector2(i, g)
			group.add_child(o)
			objects.append(o)
			made += 1
	for i in range(100):
		var o = objects[i]
		var seconds = 0.6 + 0.01 * i
		var tw = Tween.new()
		o.add_child(tw)
		match i % 3:
			0:
				tw.interpolate_property(o, "scale", Vector2(1, 1), Vector2(1.1, 1.1), seconds, Tween.TRANS_SINE, Tween.EASE_IN_OUT)
				tw.interpolate_property(o, "scale", Vector2(1.1, 1.1), Vector2(1, 1), seconds, Tween.TRANS_SINE, Tween.EASE_IN_OUT, seconds)
			1:
				tw.interpolate_property(o, "position:y", o.position.y, 0.3, seconds, Tween.TRANS_QUAD, Tween.EASE_OUT)
				tw.interpolate_property(o, "position:y", 0.3, o.position.y, seconds, Tween.TRANS_QUAD, Tween.EASE_OUT, seconds)
			_:
				tw.interpolate_property(o, "glow", 0.2, 1.0, seconds)
				tw.interpolate_property(o, "glow", 1.0, 0.2, seconds, Tween.TRANS_LINEAR, Tween.EASE_IN_OUT, seconds)
		tw.repeat = true
		tw.start()
	print("QUARN_BENCH objects %d" % objects.size())
	print("QUARN_BENCH tweens 100")


func _process(_delta):
	var now = OS.get_ticks_usec()
	if _frame > WARM:
		_samples.append(now - _last)
	_last = now
	_frame += 1
	if _build_only and _frame > WARM:
		print("QUARN_BENCH built 1")
		get_tree().quit()
	elif _frame > WARM + FRAMES:
		_samples.sort()
		var n = _samples.size()
		print("QUARN_BENCH frame_p50_ns %d" % (_samples[n / 2] * 1000))
		print("QUARN_BENCH frame_p99_ns %d" % (_samples[min(n - 1, int(n * 0.99))] * 1000))
		print("QUARN_BENCH frames %d" % n)
		var pulses = 0
		var blinks = 0
		for node in _objects:
			if node is Pulser:
				pulses += node.pulses
			elif node is Blinker:
				blinks += node.blinks
		print("QUARN_BENCH pulses %d" % pulses)
		print("QUARN_BENCH blinks %d" % blinks)
		get_tree().quit()
