#pragma once
// Resources by path under the content root: "LevelNormal/Level3" is the template file
// ROOT/LevelNormal/Level3.json, "0GameConfig/GameConfig" the record ROOT/0GameConfig/GameConfig.json. Paths
// are relative, '/'-separated, and may not leave the root: absolute paths, "..", "." and backslashes are
// refused.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/ContentError.h"

namespace engine {

class Object;
class Registry;
class AssetLoader;
class Resources;

// Builds the prototype tree of one template from its parsed JSON. Objects and components live in the core
// folder, above this one, so the engine installs its reader (engine/core/TemplateReader.h) when it starts.
class TemplateReader {
 public:
  virtual ~TemplateReader() = default;
  // `file` names the template in error lines ("LevelNormal/Level3.json"); throws ContentError.
  virtual std::shared_ptr<Object> read(Resources& resources, const nlohmann::json& j, std::string_view path,
                                       const std::string& file) = 0;
};

class Resources {
 public:
  Resources(std::string root, Registry& registry, AssetLoader& assets);
  ~Resources();

  const std::filesystem::path& root() const { return root_; }
  void setRoot(std::string root);

  // Throws ContentError when the path could leave the content root.
  static void checkPath(std::string_view path);
  // The file for a resource path and an extension (".json", ".svg", ...); nullopt when the path is refused.
  std::optional<std::filesystem::path> file(std::string_view path, std::string_view extension) const;
  // The first existing file among the extensions, if any.
  std::optional<std::filesystem::path> findFile(std::string_view path,
                                                const std::vector<std::string>& extensions) const;

  // Is there a template at this path? Answers without loading or instantiating it.
  bool exists(std::string_view path) const;
  // The template at `path`, parsed once and kept as a prototype; throws ContentError naming the file and JSON
  // path.
  const Object& loadTemplate(std::string_view path);
  // The same without throwing: null on failure, with the error line ("FILE: JSON.PATH: what") in `error`.
  const Object* tryLoadTemplate(std::string_view path, std::string* error = nullptr);
  // The parsed JSON (comments allowed) of a resource file; throws ContentError.
  nlohmann::json loadJson(std::string_view path) const;
  // Reads a file as text; throws ContentError when it is missing.
  std::string readText(std::string_view path, std::string_view extension) const;

  Registry& registry() { return registry_; }
  AssetLoader& assets() { return assets_; }
  void setTemplateReader(TemplateReader* reader) { reader_ = reader; }

 private:
  std::filesystem::path root_;
  Registry& registry_;
  AssetLoader& assets_;
  TemplateReader* reader_ = nullptr;
  std::map<std::string, std::shared_ptr<Object>, std::less<>> templates_;
  std::vector<std::string> loading_;  // templates being loaded, to refuse a template that contains itself
};

}  // namespace engine
