#pragma once

#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace drovelGame::testing {

// Points the resources at another asset folder for the life of the guard.
class ResourceRootGuard {
 public:
  explicit ResourceRootGuard(const std::filesystem::path& root) : previous_(engine::Resources::Root()) {
    engine::Resources::SetRoot(root.string());
  }
  ~ResourceRootGuard() { engine::Resources::SetRoot(previous_); }
  ResourceRootGuard(const ResourceRootGuard&) = delete;
  ResourceRootGuard& operator=(const ResourceRootGuard&) = delete;

 private:
  std::string previous_;
};

// An empty folder that is removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The committed tables' folder (assets/GameJson) and the repository root.
std::filesystem::path AssetFolder();
std::filesystem::path RepositoryRoot();

// Writes a record's fields as a JSON object, in the names the loader reads.
class RecordWriter {
 public:
  template <typename T>
  void operator()(const char* name, const T& field) {
    object[name] = field;
  }

  nlohmann::json object = nlohmann::json::object();
};

template <typename T>
nlohmann::json ToJson(T record) {
  RecordWriter writer;
  record.Visit(writer);
  return writer.object;
}

}  // namespace drovelGame::testing
