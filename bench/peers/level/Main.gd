# The level-load peer: a scene built node for node from the description our benchmark writes of its level
# template (a JSON list, one record per object in tree order: depth, the node type standing for what it draws,
# name, position, scale, its picture or text, and the fields of its other components, kept as metadata), packed
# into a PackedScene, then instanced and freed again and again (outside the tree, as PackedScene.instance()
# gives it); the median time of one instance() plus free().
# The description's path is the user argument ending in ".json".
extends Node

const ROUNDS = 200

var _done = false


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
	var scene = PackedScene.new()
	if scene.pack(root) != OK:
		_fail("pack-failed")
		return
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
