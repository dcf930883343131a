/*
 * Turns resource paths into files under the content root, and template files into shared
 * prototypes. A path goes through checkPath and resolve to readText, loadJson parses the text, and
 * loadTemplate hands the JSON to reader_ and keeps the result in templates_. Templates nested in
 * one being read come in through loadNestedTemplate, with loading_ holding the chain of paths and
 * nestingBase_ the depth. The reader must be installed before the first template is loaded.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/AssetLoader.h"
#include "engine/reflect/JsonText.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(std::string root, Registry& registry, AssetLoader& assets)
    : root_(root.empty() ? fs::path() : fs::path(root)), registry_(registry), assets_(assets) {}

Resources::~Resources() = default;

void Resources::setRoot(std::string root) {
  root_ = fs::path(root);
  // Found anew for the new root by the next resolve.
  canonicalRoot_.clear();
  templates_.clear();
  if (sources_) sources_->clear();
  assets_.clear();
}

void Resources::keepSources() {
  if (sources_) return;
  sources_ = std::make_unique<ContentSources>();
  forgetTemplates();
}

void Resources::checkPath(std::string_view path) {
  auto refuse = [&](const char* why) {
    throw ContentError(std::string(path), "", std::string("resource path refused: ") + why);
  };
  if (path.empty()) refuse("empty");
  if (path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find(':') != std::string_view::npos)
    refuse("must be relative to the content root");
  if (path.find('\0') != std::string_view::npos) refuse("contains a NUL");
  size_t start = 0;
  // The <= lets the loop see the empty part after a trailing slash, so "a/" is refused like
  // "a//b".
  while (start <= path.size()) {
    const size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") refuse("leaves the content root");
    start = slash + 1;
  }
}

namespace {
// Is `p` (resolved) `root` (resolved) or inside it, part by part?
bool isUnder(const fs::path& p, const fs::path& root) {
  // Comparing whole parts keeps /content2 from passing as inside /content, which a text prefix
  // would allow.
  auto r = root.begin(), q = p.begin();
  for (; r != root.end(); ++r, ++q)
    if (q == p.end() || *q != *r) return false;
  return true;
}
}  // namespace

std::optional<fs::path> Resources::file(std::string_view path, std::string_view extension) const {
  try {
    checkPath(path);
  } catch (const ContentError&) {
    return std::nullopt;
  }
  // Nothing is looked up on disk here; the file need not exist.
  return root_ / (std::string(path) + std::string(extension));
}

std::optional<fs::path> Resources::resolve(std::string_view path, std::string_view extension,
                                           uintmax_t maxBytes) const {
  checkPath(path);
  const std::string name = std::string(path) + std::string(extension);
  const fs::path plain = root_ / name;
  std::error_code ec;
  // A missing file is no error, so findFile can go on to its next extension; canonical would fail
  // on it.
  if (!fs::exists(plain, ec)) return std::nullopt;
  // The text of the path stays inside; a link inside the content folder may still lead out of it.
  const fs::path resolved = fs::canonical(plain, ec);
  if (!ec && canonicalRoot_.empty()) canonicalRoot_ = fs::canonical(root_, ec);
  // ec may come from either canonical call; a path that cannot be resolved is refused, not passed
  // on unchecked.
  if (ec || !isUnder(resolved, canonicalRoot_))
    throw ContentError(name, "", "resource path refused: it leads out of the content root");
  if (!fs::is_regular_file(resolved, ec)) return std::nullopt;
  const uintmax_t size = fs::file_size(resolved, ec);
  if (ec || size > maxBytes)
    throw ContentError(name, "",
                       "file of " + std::to_string(size) + " bytes refused: content files hold at most " +
                           std::to_string(maxBytes >> 20) + " MiB");
  return resolved;
}

std::optional<fs::path> Resources::findFile(std::string_view path,
                                            const std::vector<std::string>& extensions) const {
  for (auto& ext : extensions)
    if (auto f = resolve(path, ext, kMaxAssetFileBytes)) return f;
  return std::nullopt;
}

bool Resources::exists(std::string_view path) const {
  try {
    // Only the file is checked, so a template that exists may still fail to load.
    return resolve(path, ".json", kMaxJsonFileBytes).has_value();
  } catch (const ContentError&) {
    return false;
  }
}

std::string Resources::readText(std::string_view path, std::string_view extension) const {
  const std::string name = std::string(path) + std::string(extension);
  const auto resolved =
      resolve(path, extension, extension == ".json" ? kMaxJsonFileBytes : kMaxAssetFileBytes);
  if (!resolved) throw ContentError(name, "", "file not found under the content root");
  std::ifstream in(*resolved, std::ios::binary);
  if (!in) throw ContentError(name, "", "file cannot be read");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

nlohmann::json Resources::loadJson(std::string_view path) const {
  const std::string text = readText(path, ".json");
  try {
    return parseJsonText(text, true);
  } catch (const JsonTextError& e) {
    throw ContentError(std::string(path) + ".json", "", std::string("invalid JSON: ") + e.what());
  }
}

const Object* Resources::tryLoadTemplate(std::string_view path, std::string* error) {
  try {
    return &loadTemplate(path);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
  }
  return nullptr;
}

const Object& Resources::loadNestedTemplate(std::string_view path, int level) {
  struct Deeper {
    int& base;
    int by;
    // Runs on a throw as well, so a failed nested load leaves the depth as it was.
    ~Deeper() { base -= by; }
  } deeper{nestingBase_, level - 1};
  // The nested root takes the place of the node itself, hence level - 1: a node at level 3 with a
  // base of 0 gives 2.
  nestingBase_ += deeper.by;
  return loadTemplate(path);
}

void Resources::forgetTemplates() {
  // A read in progress may hold references to prototypes loaded for it.
  if (!loading_.empty()) return;
  templates_.clear();
  if (sources_) sources_->clear();
}

const Object& Resources::loadTemplate(std::string_view path) {
  // Templates enter the map only once fully read, so one that nests itself is not found here but
  // in loading_ below.
  if (auto it = templates_.find(path); it != templates_.end()) return *it->second;
  const std::string file = std::string(path) + ".json";
  if (std::find(loading_.begin(), loading_.end(), path) != loading_.end())
    throw ContentError(file, "", "template contains itself");
  if (loading_.size() >= static_cast<size_t>(kMaxNesting))
    throw ContentError(file, "", "templates nested more than " + std::to_string(kMaxNesting) + " deep");
  const nlohmann::json j = loadJson(path);
  // Pushed after the JSON is parsed; from here on the guard takes it off again, on a throw too.
  loading_.emplace_back(path);
  struct PopGuard {
    std::vector<std::string>& v;
    ~PopGuard() { v.pop_back(); }
  } pop{loading_};

  if (!reader_) throw ContentError(file, "", "no template reader installed");
  std::shared_ptr<Object> root = reader_->read(*this, j, path, file);
  auto [it, inserted] = templates_.emplace(std::string(path), std::move(root));
  // Map entries do not move, so the reference outlives later loads, until templates_ is cleared.
  return *it->second;
}

}  // namespace engine
