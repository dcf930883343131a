# An empty project: start-up to the first frame, then quit.
extends Node


func _process(_delta):
	print("QUARN_BENCH first_frame 1")
	get_tree().quit()
