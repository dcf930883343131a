# An empty project: start-up to the first frame, then quit.
extends Node


func _process(_delta):
	get_tree().quit()
