# The level-load peer: a scene built node for node from the description our benchmark writes of its level
# template (a JSON list, one record per object in tree order: depth, the node type standing for what it draws,
# name, position, scale, its picture or text, and the fields of its other components, kept as metadata), packed
# into a PackedScene, then instanced and freed again and again, two ways: added to the running scene tree (as
# a game loads a level: every node enters the tree, as our level's objects wake in the running scene) and
# left outside it (PackedScene.instance() alone, a copy of the nodes); the median time of each, one round a
# frame.
# The description's path is the user argument ending in ".json".
extends Node

const ROUNDS = 200
const WARM = 20

var _done = false
var _scene = null
var _count = 0
var _round = 0
var _in_tree = []
var _outside = []


func _fail(why):
	print("QUARN_BENCH error %s" % why)
	_done = true


func _ready():
	var path = ""
	for a in OS.get_cmdline_args():
		if a.ends_with(".json"):
			path = a
	var f = File.new()
	if path == "" or f.open(path, File.READ) != OK:
		_fail("no-description")
		return
	var parsed = JSON.parse(f.get_as_text())
	f.close()
	if parsed.error != OK or typeof(parsed.result) != TYPE_ARRAY or parsed.result.empty():
		_fail("unreadable-description")
		return
	var textures = {}  # one small texture per picture, shared as the scene's resources are
	var root = null
	var stack = []
	var count = 0
	for d in parsed.result:
		var node = ClassDB.instance(d["type"])
		node.name = "%s_%d" % [d["name"], count]
		count += 1
		var pos = Vector2(d["position"][0], d["position"][1])
		var scale = Vector2(d["scale"][0], d["scale"][1])
		if node is Control:
			node.rect_position = pos
			node.rect_scale = scale
		elif node is Node2D:
			node.position = pos
			node.scale = scale
		if d.has("texture") and d["texture"] != "" and (node is Sprite or node is TextureRect):
			if not textures.has(d["texture"]):
				var image = Image.new()
				image.create(4, 4, false, Image.FORMAT_RGBA8)
				var texture = ImageTexture.new()
				texture.create_from_image(image)
				textures[d["texture"]] = texture
			node.texture = textures[d["texture"]]
		if d.has("text") and (node is Label or node is Button):
			node.text = d["text"]
		for key in d["meta"]:
			node.set_meta(key, d["meta"][key])
		var depth = int(d["depth"])
		if root == null:
			root = node
		else:
			stack[depth - 1].add_child(node)
			node.owner = root
		stack.resize(depth + 1)
		stack[depth] = node
	_scene = PackedScene.new()
	if _scene.pack(root) != OK:
		_fail("pack-failed")
		return
	root.free()
	_count = count


# One round a frame, as a game loads a level between frames: the deferred updates that nodes entering the
# tree queue are run (or dropped, for nodes already freed) by the frame's own flush.
func _process(_delta):
	if _done:
		get_tree().quit()
		return
	if _scene == null:
		return
	var t0 = OS.get_ticks_usec()
	var level = _scene.instance()
	add_child(level)
	level.free()
	var t1 = OS.get_ticks_usec()
	var copy = _scene.instance()
	copy.free()
	var t2 = OS.get_ticks_usec()
	_round += 1
	if _round > WARM:
		_in_tree.append(t1 - t0)
		_outside.append(t2 - t1)
	if _round == WARM + ROUNDS:
		_in_tree.sort()
		_outside.sort()
		print("QUARN_BENCH nodes %d" % _count)
		print("QUARN_BENCH load_ns %d" % (_in_tree[_in_tree.size() / 2] * 1000))
		print("QUARN_BENCH copy_ns %d" % (_outside[_outside.size() / 2] * 1000))
		_done = true
