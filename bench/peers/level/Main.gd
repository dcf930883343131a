# The level-load peer: a scene built node for node from the description our benchmark writes of its level
# template (one line per object in tree order: depth and the node type standing for its components), packed
# into a PackedScene, then instanced and freed again and again (outside the tree, as PackedScene.instance()
# gives it); the median time of one instance() plus free().
# The description's path is the user argument after "--".
extends Node

const ROUNDS = 200

var _done = false


func _ready():
	var path = ""
	for a in OS.get_cmdline_args():
		if a.ends_with(".txt"):
			path = a
	var f = File.new()
	if path == "" or f.open(path, File.READ) != OK:
		print("QUARN_BENCH error no-description")
		_done = true
		return
	var root = null
	var stack = []
	var count = 0
	while not f.eof_reached():
		var line = f.get_line().strip_edges()
		if line == "":
			continue
		var words = line.split(" ")
		var depth = int(words[0])
		var node = ClassDB.instance(words[1])
		node.name = "N%d" % count
		count += 1
		if root == null:
			root = node
		else:
			stack[depth - 1].add_child(node)
			node.owner = root
		stack.resize(depth + 1)
		stack[depth] = node
	f.close()
	var scene = PackedScene.new()
	scene.pack(root)
	root.free()
	var samples = []
	for i in range(ROUNDS + 20):
		var t0 = OS.get_ticks_usec()
		var copy = scene.instance()
		copy.free()
		var t1 = OS.get_ticks_usec()
		if i >= 20:
			samples.append(t1 - t0)
	samples.sort()
	print("QUARN_BENCH nodes %d" % count)
	print("QUARN_BENCH load_ns %d" % (samples[samples.size() / 2] * 1000))
	_done = true


# Quitting from _ready would wait; the first frame quits at once.
func _process(_delta):
	if _done:
		get_tree().quit()
