#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;
class RefResolver;
class Transform;
class World;

// Object templates: JSON object trees under the asset folder, parsed once per path and
// instantiated any number of times.
//
// A node: {"name", "tag", "layer", "active", "position": [x, y, z], "rotation": degrees,
//          "scale": [x, y, z], "components": [{"type": "Name", "enabled": bool, field: value...}],
//          "children": [node...]}; every member is optional.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(World& world) : world_(world) {}

  GameObject* Instantiate(std::string_view path, Transform* parent);
  // Instantiates a node that is already parsed; `source` names it in log lines.
  GameObject* InstantiateNode(const nlohmann::json& node, Transform* parent, std::string_view source);
  // The parsed template, or null (logged) when it is missing or malformed.
  std::shared_ptr<const nlohmann::json> Load(std::string_view path);
  void Clear() { cache_.clear(); }

 private:
  // `depth` counts the nodes above `node`; children deeper than a fixed limit are left out.
  GameObject* Build(const nlohmann::json& node, Transform* parent, std::string_view source, RefResolver& refs,
                    int depth);

  World& world_;
  std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> cache_;
};

}  // namespace engine
