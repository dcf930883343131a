/*
 * Builds JSON paths step by step and keeps them in two tables, for nodes and for components, keyed
 * by address. An address can be used again by a later object, so setting or copying a node or
 * component replaces what the address held before. Look-ups of unknown addresses give an empty
 * spot.
 */
#include "engine/content/ContentSources.h"

namespace engine {

SourceSpot SourceSpot::at(std::string_view member) const {
  SourceSpot s = *this;
  // The top node's empty path takes no dot: "fields" there, but "children[1].fields" below it.
  if (!s.path.empty()) s.path += '.';
  s.path += member;
  return s;
}

SourceSpot SourceSpot::at(size_t index) const {
  SourceSpot s = *this;
  s.path += '[' + std::to_string(index) + ']';
  return s;
}

void ContentSources::setNode(const void* object, SourceSpot spot) {
  nodes_[object] = std::move(spot);
}

void ContentSources::setComponent(const void* component, SourceSpot spot) {
  components_[component] = ComponentSpots{std::move(spot), {}};
}

void ContentSources::setField(const void* component, std::string_view field, SourceSpot spot) {
  auto& fields = components_[component].fields;
  if (auto it = fields.find(field); it != fields.end())
    it->second = std::move(spot);
  else
    fields.emplace(std::string(field), std::move(spot));
}

void ContentSources::copyNode(const void* from, const void* to) {
  // An unknown source clears the target, which would otherwise keep the spot of an earlier object.
  if (auto it = nodes_.find(from); it != nodes_.end())
    nodes_[to] = it->second;
  else
    nodes_.erase(to);
}

void ContentSources::copyComponent(const void* from, const void* to) {
  if (auto it = components_.find(from); it != components_.end())
    components_[to] = it->second;
  else
    components_.erase(to);
}

SourceSpot ContentSources::node(const void* object) const {
  auto it = nodes_.find(object);
  return it == nodes_.end() ? SourceSpot{} : it->second;
}

SourceSpot ContentSources::component(const void* component) const {
  auto it = components_.find(component);
  return it == components_.end() ? SourceSpot{} : it->second.spot;
}

SourceSpot ContentSources::field(const void* component, std::string_view field) const {
  auto it = components_.find(component);
  if (it == components_.end()) return {};
  if (auto f = it->second.fields.find(field); f != it->second.fields.end()) return f->second;
  // A field never set gets the place it would have, such as "components[0].fields.volume".
  return it->second.spot.at("fields").at(field);
}

void ContentSources::clear() {
  nodes_.clear();
  components_.clear();
}

}  // namespace engine
