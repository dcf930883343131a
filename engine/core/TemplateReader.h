#pragma once
// Builds prototype trees from templates' JSON: object nodes with their transforms, components and designer
// fields, nested templates with their overrides, and references bound once the whole tree exists. The engine
// installs one on its resources, which parse and cache each template file.

#include "engine/content/Resources.h"

namespace engine {

class ObjectTemplateReader : public TemplateReader {
 public:
  std::shared_ptr<Object> read(Resources& resources, const nlohmann::json& j, std::string_view path,
                               const std::string& file) override;
};

}  // namespace engine
