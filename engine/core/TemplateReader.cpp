/*
 * Turns the JSON of an object template into an Object tree. ObjectTemplateReader::read sets up one
 * strict ReadContext and a NodeReader, which walks the nodes recursively, cloning nested templates
 * obtained from Resources and creating components through the Registry. References met on the way
 * are only collected in the context; they are bound once the whole tree stands, through
 * findReferenced. The context's path follows the walk by means of Scope objects, so an error names
 * the place in the JSON. Code after a ctx.fail call counts on that call not returning.
 */
#include "engine/core/TemplateReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/AssetLoader.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace {

// Levels of objects in a tree, the root's own included.
int treeDepth(const Object& o) {
  // An object without children counts 1; a root with a child and a grandchild counts 3.
  int deepest = 0;
  for (const auto& c : o.children()) deepest = std::max(deepest, treeDepth(*c));
  return deepest + 1;
}

// A copy of a tree takes the places its original was written at (both trees have the same shape).
void copySources(ContentSources& sources, const Object& from, const Object& to) {
  sources.copyNode(&from, &to);
  const auto& fc = from.components();
  const auto& tc = to.components();
  // Components and children are paired by index, so the two trees must still match when this runs;
  // the size checks only keep the shorter list from being overrun.
  for (size_t i = 0; i < fc.size() && i < tc.size(); ++i) sources.copyComponent(fc[i].get(), tc[i].get());
  const auto& fk = from.children();
  const auto& tk = to.children();
  for (size_t i = 0; i < fk.size() && i < tk.size(); ++i) copySources(sources, *fk[i], *tk[i]);
}

struct NodeReader {
  Resources& resources;
  Registry& registry;
  ReadContext& ctx;
  int base;  // how deep below the top this template is nested

  // "ui/Coin" gives "Coin"; a path without a slash is returned whole.
  static std::string baseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  }

  template <class V>
  void readField(const nlohmann::json& j, const char* key, V& out) {
    auto it = j.find(key);
    // An absent key leaves `out` untouched, so callers fill it with the default or the current
    // value beforehand.
    if (it == j.end()) return;
    ReadContext::Scope s(ctx, key);
    typeDescOf<V>().read(&out, *it, ctx);
  }

  // The members an override may set on a node beside its components' fields.
  static bool isPlacement(std::string_view key) {
    // Must list exactly the keys readPlacement reads: the override loop takes every other key for
    // a component type name.
    return key == "active" || key == "position" || key == "rotation" || key == "scale";
  }

  // "active", "position", "rotation" and "scale" (a number or [x, y, z]); absent ones keep what `obj` has.
  void readPlacement(const nlohmann::json& j, Object& obj) {
    bool active = obj.activeSelf();
    readField(j, "active", active);
    obj.setActive(active);
    Transform& t = obj.transform();
    Vec3 pos = t.localPosition(), rot = t.localEuler(), scale = t.localScale();
    readField(j, "position", pos);
    readField(j, "rotation", rot);
    // A single number scales all axes alike: 2 becomes {2, 2, 2}. Anything else goes through the
    // ordinary Vec3 reading.
    if (auto it = j.find("scale"); it != j.end() && it->is_number()) {
      const float s = it->get<float>();
      scale = {s, s, s};
    } else {
      readField(j, "scale", scale);
    }
    t.setLocalPosition(pos);
    t.setLocalEuler(rot);
    t.setLocalScale(scale);
  }

  SourceSpot here() const { return SourceSpot{ctx.file(), ctx.path()}; }

  // Remembers where each field of `fields` is set on `c`, when sources are kept.
  void noteFields(const Component& c, const nlohmann::json& fields) {
    ContentSources* sources = resources.sources();
    if (!sources || !fields.is_object()) return;
    // The spot of a field is the context's current path plus its key, so the scope that encloses
    // `fields` must already be open when this is called.
    const SourceSpot at = here();
    for (auto it = fields.begin(); it != fields.end(); ++it) sources->setField(&c, it.key(), at.at(it.key()));
  }

  // Only a component list has a "fields" level in its JSON; an override puts the fields straight
  // under the type name and so calls noteFields and readRecordFields itself.
  void readComponentFields(Component& c, const nlohmann::json& fields) {
    ReadContext::Scope s(ctx, "fields");
    noteFields(c, fields);
    readRecordFields(&c, c.typeInfo(), fields, ctx, true);
  }

  // Reads the node `j` that lies `level` objects deep in this template (1 for its root).
  std::unique_ptr<Object> read(const nlohmann::json& j, const std::string& defaultName, int level) {
    // Checked before descending, so the limit bounds this recursion too. In a template nested 2
    // levels down, a node at level 3 counts as 5.
    const int limit = Resources::kMaxNesting;
    if (base + level > limit)
      ctx.fail(
          "objects nested more than " + std::to_string(limit) + " levels deep" +
          (base ? " (this template is nested " + std::to_string(base) + " levels down)" : std::string()));
    if (!j.is_object()) ctx.fail(std::string("expected an object node, got ") + j.type_name());
    static const char* known[] = {
        "name",  "active",     "position", "rotation", "scale",   "surviveSceneChange",
        "layer", "components", "children", "template", "override"};
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }) ==
          std::end(known)) {
        // The scope adds the offending key to the path, so the error points at the member and not
        // just at its node.
        ReadContext::Scope s(ctx, it.key());
        ctx.fail("unknown member '" + it.key() + "' of an object node");
      }

    std::unique_ptr<Object> obj;
    if (auto t = j.find("template"); t != j.end()) {
      ReadContext::Scope s(ctx, "template");
      if (!t->is_string()) ctx.fail("\"template\" must be a resource path");
      const std::string path = t->get<std::string>();
      if (!resources.exists(path)) ctx.fail("no template at '" + path + "'");
      const Object& nested = resources.loadNestedTemplate(path, level);
      // The nested root takes this node's own level, hence the -1: at base 0 and level 3, a nested
      // tree 4 deep reaches level 6.
      if (base + level - 1 + treeDepth(nested) > limit)
        ctx.fail("objects nested more than " + std::to_string(limit) + " levels deep with those of '" + path +
                 "'");
      // Name, placement, components, overrides and children below are applied to this copy; the
      // loaded template is shared and must stay as it is.
      obj = nested.cloneTree();
      obj->setName(baseName(path));
      // Has to come before this node adds components or children of its own, while both trees
      // still have the same shape.
      if (ContentSources* sources = resources.sources()) copySources(*sources, nested, *obj);
    } else {
      obj = std::make_unique<Object>(defaultName);
    }
    if (ContentSources* sources = resources.sources()) sources->setNode(obj.get(), here());
    if (auto n = j.find("name"); n != j.end()) {
      ReadContext::Scope s(ctx, "name");
      if (!n->is_string()) ctx.fail("\"name\" must be a string");
      obj->setName(n->get<std::string>());
    }
    // On a cloned template, members missing here keep the placement the template gave its root.
    readPlacement(j, *obj);
    if (auto it = j.find("layer"); it != j.end()) {
      ReadContext::Scope s(ctx, "layer");
      int layer = 0;
      typeDescOf<int>().read(&layer, *it, ctx);
      if (layer < 0 || layer >= Object::kLayerCount) ctx.fail("a layer is a number from 0 to 31");
      obj->setLayer(layer);
    }
    bool survive = false;
    readField(j, "surviveSceneChange", survive);
    if (survive) obj->markSurviveSceneChange();

    if (auto comps = j.find("components"); comps != j.end()) {
      ReadContext::Scope s(ctx, "components");
      // References read while this is open have `obj` as their holder, the starting point for
      // relative paths. The component itself is not attached to `obj` until its fields are read.
      ReadContext::HolderScope holder(ctx, obj.get());
      if (!comps->is_array()) ctx.fail("\"components\" must be a list");
      for (size_t i = 0; i < comps->size(); ++i) {
        ReadContext::Scope si(ctx, i);
        const auto& cj = (*comps)[i];
        if (!cj.is_object()) ctx.fail("expected a component {\"type\", \"fields\"}");
        auto type = cj.find("type");
        if (type == cj.end() || !type->is_string()) ctx.fail("a component needs a \"type\"");
        const TypeInfo* info = registry.find(type->get<std::string>());
        // A registered type that has no create function is refused just like an unregistered one.
        if (!info || !info->create) {
          ReadContext::Scope st(ctx, "type");
          ctx.fail("unknown component type '" + type->get<std::string>() + "'");
        }
        for (auto it = cj.begin(); it != cj.end(); ++it)
          if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled") {
            ReadContext::Scope sk(ctx, it.key());
            ctx.fail("unknown member '" + it.key() + "' of a component");
          }
        auto c = info->create();
        if (ContentSources* sources = resources.sources()) sources->setComponent(c.get(), here());
        bool enabled = true;
        readField(cj, "enabled", enabled);
        c->setEnabled(enabled);
        if (auto f = cj.find("fields"); f != cj.end()) readComponentFields(*c, *f);
        // Added last, so the component joins the object with its enabled flag and fields already
        // set. On a cloned template it joins those the template brought.
        obj->addComponent(std::move(c));
      }
    }
    // Overrides run after this node's components and before its children, so their paths can reach
    // objects of the nested template but not the children listed below.
    if (auto ov = j.find("override"); ov != j.end()) {
      ReadContext::Scope s(ctx, "override");
      if (!ov->is_object()) ctx.fail("\"override\" maps object paths to {type: fields}");
      for (auto it = ov->begin(); it != ov->end(); ++it) {
        ReadContext::Scope sp(ctx, it.key());
        Object* target = obj->find(it.key());
        if (!target) ctx.fail("no object '" + it.key() + "' in the template");
        if (!it->is_object()) ctx.fail("expected {type: fields}");
        // Relative references in an override start from the overridden object, not from the node
        // that holds the "override" member.
        ReadContext::HolderScope holder(ctx, target);
        readPlacement(*it, *target);
        for (auto ct = it->begin(); ct != it->end(); ++ct) {
          if (isPlacement(ct.key())) continue;
          ReadContext::Scope sc(ctx, ct.key());
          Component* c = target->getComponentByTypeName(ct.key());
          if (!c) ctx.fail("'" + it.key() + "' has no component " + ct.key());
          noteFields(*c, *ct);
          readRecordFields(c, c->typeInfo(), *ct, ctx, true);
        }
      }
    }
    if (auto kids = j.find("children"); kids != j.end()) {
      ReadContext::Scope s(ctx, "children");
      if (!kids->is_array()) ctx.fail("\"children\" must be a list");
      for (size_t i = 0; i < kids->size(); ++i) {
        ReadContext::Scope si(ctx, i);
        // The new children are added to any that came with the cloned template. "Object" is the
        // name of a child that has neither a "name" nor a template.
        obj->addChild(read((*kids)[i], "Object", level + 1));
      }
    }
    return obj;
  }
};

// The object a reference inside a template names: a path of names from the template root ("Stage1/Clip2";
// "" is the root), or, when its first part is "." or "..", from the node that holds the reference
// ("./Content", "../Title", "../../Popup/Title").
Object* findReferenced(Object& root, const Object* holder, std::string_view path, const ReadContext& ctx) {
  // Only a whole first part of "." or ".." makes a path relative; a name that merely begins with a
  // dot is looked up from the root.
  const bool relative = path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
  if (!relative) {
    Object* target = path.empty() || path == "/" ? &root : root.find(path);
    if (!target) ctx.fail("dangling reference '" + std::string(path) + "'");
    return target;
  }
  if (!holder) ctx.fail("reference '" + std::string(path) + "' is relative, but nothing holds it");
  const Object* cur = holder;
  // Takes one part per turn: for "../Title" the first moves to the holder's parent, the second
  // finds Title there. Empty parts are skipped, and a name not found leaves `cur` null, which ends
  // the loop.
  for (std::string_view rest = path; !rest.empty() && cur;) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Checked before stepping up, so the walk cannot climb above the template's root.
      if (cur == &root) ctx.fail("reference '" + std::string(path) + "' leaves the template");
      cur = cur->parent();
    } else {
      cur = cur->find(part);
    }
  }
  if (!cur) ctx.fail("dangling reference '" + std::string(path) + "'");
  return const_cast<Object*>(cur);
}

}  // namespace

std::shared_ptr<Object> ObjectTemplateReader::read(Resources& resources, const nlohmann::json& j,
                                                   std::string_view path, const std::string& file) {
  ReadContext ctx(file, &resources.assets());
  ctx.setStrict(true);
  ctx.enableRefs();
  NodeReader reader{resources, resources.registry(), ctx, resources.nestingBase()};
  std::unique_ptr<Object> root = reader.read(j, NodeReader::baseName(path), 1);
  // Binding waits until here because a reference may name an object that is read later than the
  // component holding it.
  for (auto& p : ctx.pending()) {
    // Each reference gets its own context, set to the path where it was written, since the walk
    // that `ctx` followed is over by now.
    ReadContext bindCtx(file, &resources.assets());
    bindCtx.setPath(p.jsonPath);
    p.bind(findReferenced(*root, p.holder, p.targetPath, bindCtx), bindCtx);
  }
  return root;
}

}  // namespace engine
