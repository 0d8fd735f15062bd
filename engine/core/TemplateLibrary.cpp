/*
 * Builds live object trees from JSON templates. Text found through Resources is parsed and cached
 * by path; Build then walks the nodes recursively, creating each object, placing it and attaching
 * its components. One RefResolver is shared by the whole tree and resolved only after the last
 * node exists, so a reference may point forward to a node built later. A template that is missing,
 * malformed or fails while being built is logged, and the caller still gets a bare object.
 */
#include "engine/core/TemplateLibrary.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Far deeper than any screen or object; the builder recurses once per level.
constexpr int kMaxTemplateDepth = 64;

// "GameJson/Level" gives "Level"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Only an explicit boolean false switches a node off. A missing or non-boolean "active" counts as
// true, and so does a node that is not an object.
bool IsActive(const nlohmann::json& node) {
  return !(node.is_object() && node.contains("active") && node["active"].is_boolean()) || node["active"].get<bool>();
}

void ApplyTransform(const nlohmann::json& node, Transform& transform, std::string_view source) {
  Vec3 position{};
  if (node.contains("position") && !ReadVec3(node["position"], position)) {
    log::Warn("template {}: bad position", source);
  }
  transform.SetLocalPosition(position);
  if (node.contains("rotation") && node["rotation"].is_number()) {
    transform.SetLocalRotation(node["rotation"].get<float>());
  }
  Vec3 scale{1, 1, 1};
  if (node.contains("scale")) {
    if (!ReadVec3(node["scale"], scale)) log::Warn("template {}: bad scale", source);
    // [2, 3] means x and y only. Refresh multiplies the children's z offsets by this scale, so a z
    // of 0 would flatten them; it is set to 1 whatever ReadVec3 left there.
    if (node["scale"].is_array() && node["scale"].size() == 2) scale.z = 1;
  }
  transform.SetLocalScale(scale);
}

// Bad entries, fields and values are logged and passed over one by one, so a single mistake does
// not cost the object its other components.
void AddComponents(const nlohmann::json& node, GameObject& object, std::string_view source, RefResolver& refs) {
  if (!node.contains("components")) return;
  const auto& list = node["components"];
  if (!list.is_array()) {
    log::Warn("template {}: 'components' of '{}' is not an array", source, object.name());
    return;
  }
  for (const auto& entry : list) {
    // The type is checked at each step because get<std::string>() throws on a value that is not a
    // string.
    const std::string typeName = entry.is_object() && entry.contains("type") && entry["type"].is_string()
                                     ? entry["type"].get<std::string>()
                                     : std::string();
    const ComponentRegistry::Type* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) {
      log::Warn("template {}: unknown component type '{}' on '{}', skipped", source, typeName, object.name());
      continue;
    }
    Component* component = object.Attach(type->create());
    for (const auto& [key, value] : entry.items()) {
      if (key == "type") continue;
      // Handled before the field lookup, so a registered field called "enabled" would not be
      // reached from a template.
      if (key == "enabled") {
        if (value.is_boolean()) component->SetEnabled(value.get<bool>());
        continue;
      }
      auto field = type->fields.find(key);
      if (field == type->fields.end()) {
        log::Warn("template {}: {} has no field '{}'", source, typeName, key);
      } else if (!field->second.read(*component, value, refs)) {
        log::Warn("template {}: bad value for {}.{} on '{}'", source, typeName, key, object.name());
      }
    }
  }
}

}  // namespace

// Failures are not cached: asking again for a missing path searches and logs again. The shared
// pointer keeps a tree alive for its user even if Clear() runs meanwhile.
std::shared_ptr<const nlohmann::json> TemplateLibrary::Load(std::string_view path) {
  const std::string key(path);
  if (auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
  const auto text = Resources::LoadText(path);
  if (!text) {
    log::Error("template not found: {}", path);
    return nullptr;
  }
  try {
    auto parsed = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
    cache_[key] = parsed;
    return parsed;
  } catch (const nlohmann::json::exception& e) {
    log::Error("template {} is malformed: {}", path, e.what());
    return nullptr;
  }
}

GameObject* TemplateLibrary::Instantiate(std::string_view path, Transform* parent) {
  const auto node = Load(path);
  if (!node) return world_.CreateObject(LastSegment(path), parent);
  GameObject* object = InstantiateNode(*node, parent, path);
  // Build calls a nameless node "GameObject"; a template's root takes the last part of its path
  // instead.
  if (!node->contains("name")) object->SetName(LastSegment(path));
  return object;
}

GameObject* TemplateLibrary::InstantiateNode(const nlohmann::json& node, Transform* parent, std::string_view source) {
  RefResolver refs;
  GameObject* root = nullptr;
  try {
    root = Build(node, parent, source, refs, 0);
    refs.ResolveAll(*root);
  } catch (const std::exception& e) {
    log::Error("template {} could not be built: {}", source, e.what());
    if (root) world_.DestroyImmediate(root);
    return world_.CreateObject(LastSegment(source), parent);
  }
  // The tree was built inactive so that Awake sees every field and reference in place.
  root->SetActive(IsActive(node));
  return root;
}

// Does not return null, even for a node that is not an object: the recursive call below uses the
// result at once.
GameObject* TemplateLibrary::Build(const nlohmann::json& node, Transform* parent, std::string_view source,
                                   RefResolver& refs, int depth) {
  if (!node.is_object()) {
    log::Error("template {}: a node is not an object", source);
    GameObject* empty = world_.CreateObject(LastSegment(source), parent);
    empty->SetActive(false);
    return empty;
  }
  const std::string name =
      node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : std::string("GameObject");
  GameObject* object = world_.CreateObject(name, parent);
  object->SetActive(false);
  if (node.contains("tag") && node["tag"].is_string()) object->SetTag(node["tag"].get<std::string>());
  // A layer written as 3.0 is a floating-point number to the parser and is ignored.
  if (node.contains("layer") && node["layer"].is_number_integer()) object->SetLayer(node["layer"].get<int>());
  ApplyTransform(node, object->transform(), source);
  AddComponents(node, *object, source, refs);
  if (node.contains("children") && node["children"].is_array() && !node["children"].empty()) {
    // The root has depth 0, so a node at depth 64 is still built and only its children are
    // dropped.
    if (depth >= kMaxTemplateDepth) {
      log::Error("template {}: nodes nested deeper than {} levels are left out, below '{}'", source, kMaxTemplateDepth,
                 name);
      return object;
    }
    for (const auto& childNode : node["children"]) {
      // The child's own flag can be set already: its ancestors are still inactive, so nothing
      // comes alive until InstantiateNode activates the root.
      Build(childNode, &object->transform(), source, refs, depth + 1)->SetActive(IsActive(childNode));
    }
  }
  return object;
}

}  // namespace engine
