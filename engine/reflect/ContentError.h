#pragma once
// A fault in content or saved text: names the file and the JSON path where it was found.

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string jsonPath, const std::string& message)
      : std::runtime_error(file + ": " + (jsonPath.empty() ? "$" : jsonPath) + ": " + message),
        file_(std::move(file)),
        path_(std::move(jsonPath)) {}
  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return path_; }

 private:
  std::string file_;
  std::string path_;
};

}  // namespace engine
