#pragma once
// Resources by path under the content root: "LevelNormal/Level3" is the template file
// ROOT/LevelNormal/Level3.json, "0GameConfig/GameConfig" the record ROOT/0GameConfig/GameConfig.json. Paths
// are relative, '/'-separated, and may not leave the root: absolute paths, "..", "." and backslashes are
// refused.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/ContentSources.h"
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
  // Objects nest at most this deep in a template, the levels of its nested templates included, and templates
  // nest in one another at most this deep. Deeper content is refused: it would run the reader out of stack.
  static constexpr int kMaxNesting = 64;
  // Content files larger than these are refused before they are read.
  static constexpr uintmax_t kMaxJsonFileBytes = uintmax_t{4} << 20;
  static constexpr uintmax_t kMaxAssetFileBytes = uintmax_t{64} << 20;

  Resources(std::string root, Registry& registry, AssetLoader& assets);
  ~Resources();

  const std::filesystem::path& root() const { return root_; }
  void setRoot(std::string root);

  // Throws ContentError when the path could leave the content root.
  static void checkPath(std::string_view path);
  // The file for a resource path and an extension (".json", ".svg", ...); nullopt when the path is refused.
  std::optional<std::filesystem::path> file(std::string_view path, std::string_view extension) const;
  // The first existing file among the extensions, if any, resolved. Throws ContentError when the file leads
  // out of the content root (through a link) or is larger than kMaxAssetFileBytes.
  std::optional<std::filesystem::path> findFile(std::string_view path,
                                                const std::vector<std::string>& extensions) const;

  // Is there a template at this path? Answers without loading or instantiating it.
  bool exists(std::string_view path) const;
  // The template at `path`, parsed once and kept as a prototype; throws ContentError naming the file and JSON
  // path.
  const Object& loadTemplate(std::string_view path);
  // The template at `path` for a node `level` objects deep (1 for the root) in the template being read: the
  // nested template is read as lying that much deeper, so that its own nesting counts towards kMaxNesting.
  const Object& loadNestedTemplate(std::string_view path, int level);
  // How deep below the top the template being read now is nested (0 for one loaded on its own).
  int nestingBase() const { return nestingBase_; }
  // The same without throwing: null on failure, with the error line ("FILE: JSON.PATH: what") in `error`.
  const Object* tryLoadTemplate(std::string_view path, std::string* error = nullptr);
  // Forgets every parsed template, so that the next load reads the files again and an edit shows at once. A
  // template reference taken before is invalid afterwards; nothing is forgotten while a template is read.
  void forgetTemplates();
  // The parsed JSON (comments allowed) of a resource file: one value and nothing after it, nested at most
  // engine::kMaxJsonDepth deep, in a file of at most kMaxJsonFileBytes; throws ContentError.
  nlohmann::json loadJson(std::string_view path) const;
  // Reads a file as text; throws ContentError when it is missing, leads out of the root or is too large.
  std::string readText(std::string_view path, std::string_view extension) const;

  // From now on, remember where every part of each template read is written (see ContentSources.h); for
  // tools that report faults of loaded trees. Templates read before are read again when next asked for.
  void keepSources();
  // Null unless keepSources() was called.
  const ContentSources* sources() const { return sources_.get(); }
  ContentSources* sources() { return sources_.get(); }

  Registry& registry() { return registry_; }
  AssetLoader& assets() { return assets_; }
  void setTemplateReader(TemplateReader* reader) { reader_ = reader; }

 private:
  std::filesystem::path root_;
  mutable std::filesystem::path canonicalRoot_;  // found on the first look-up (each costs a call per folder)
  Registry& registry_;
  AssetLoader& assets_;
  TemplateReader* reader_ = nullptr;
  std::unique_ptr<ContentSources> sources_;
  std::map<std::string, std::shared_ptr<Object>, std::less<>> templates_;
  std::vector<std::string> loading_;  // templates being loaded, to refuse a template that contains itself
  int nestingBase_ = 0;

  // The file of a resource, resolved, when there is one; throws ContentError when it leads out of the content
  // root or is larger than `maxBytes`.
  std::optional<std::filesystem::path> resolve(std::string_view path, std::string_view extension,
                                               uintmax_t maxBytes) const;
};

}  // namespace engine
