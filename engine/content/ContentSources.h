#pragma once
// Where the parts of loaded templates were written: for each object node and component of a prototype tree,
// the file and JSON path it came from, and for each designer field the place that last set it (the
// component's own "fields", or an "override" in a template that nests it). Kept only when asked for
// (Resources::keepSources), by tools that find faults in loaded trees and must name them the way a load error
// names its fault: "LevelNormal/Level3.json: children[1].components[0].fields.nextStage".
//
// Keys are the addresses of prototype objects and components; the table is cleared with the templates.

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct SourceSpot {
  std::string file;  // "LevelNormal/Level3.json"
  std::string path;  // "children[1].components[0]"; empty for the file's top node

  bool empty() const { return file.empty(); }
  // "FILE: PATH" as error lines write it ("$" for the top node).
  std::string text() const { return file + ": " + (path.empty() ? "$" : path); }
  // This spot followed by a member or an index: at("fields").at("id"), at(2).
  SourceSpot at(std::string_view member) const;
  SourceSpot at(size_t index) const;
};

class ContentSources {
 public:
  void setNode(const void* object, SourceSpot spot);
  // A component read from a node: forgets the fields an earlier component at this address had.
  void setComponent(const void* component, SourceSpot spot);
  void setField(const void* component, std::string_view field, SourceSpot spot);
  // A copy of a tree (a nested template) takes the places of what it was copied from.
  void copyNode(const void* from, const void* to);
  void copyComponent(const void* from, const void* to);

  // Empty when nothing is known of it.
  SourceSpot node(const void* object) const;
  SourceSpot component(const void* component) const;
  // Where the field was last set; for a field left at its default, where it would go in its component.
  SourceSpot field(const void* component, std::string_view field) const;

  void clear();

 private:
  struct ComponentSpots {
    SourceSpot spot;
    std::map<std::string, SourceSpot, std::less<>> fields;
  };
  std::map<const void*, SourceSpot> nodes_;
  std::map<const void*, ComponentSpots> components_;
};

}  // namespace engine
