/*
 * Looks up component types by name or by object, and reads vectors and colours from template JSON.
 * The readers parse into locals and assign the output only on success, so a refused value leaves
 * the field as it was. Instance builds the shared registry on first use and fills it with the
 * engine's types before returning it.
 */
#include "engine/core/ComponentRegistry.h"

#include <typeinfo>

namespace engine {

GameObject* FindByTemplatePath(GameObject& root, const std::string& path) {
  if (path.empty() || path == ".") return &root;
  Transform* found = root.transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

namespace {

// On failure some of out may already be written. Entries past the array's size are left alone,
// which lets callers preset defaults there.
bool ReadFloats(const nlohmann::json& value, float* out, size_t minimum, size_t maximum) {
  if (!value.is_array() || value.size() < minimum || value.size() > maximum) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ReadVec2(const nlohmann::json& value, Vec2& out) {
  float v[2] = {out.x, out.y};
  if (!ReadFloats(value, v, 2, 2)) return false;
  out = {v[0], v[1]};
  return true;
}

bool ReadVec3(const nlohmann::json& value, Vec3& out) {
  // With two numbers z becomes 0, not the field's earlier z.
  float v[3] = {out.x, out.y, 0};
  if (!ReadFloats(value, v, 2, 3)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

// Either [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)".
bool ReadColor(const nlohmann::json& value, Color& out) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    int bytes[4] = {0, 0, 0, 255};
    // Each step reads one pair of digits: #FF8000 gives 255, 128 and 0, and alpha keeps its 255.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
      const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
      if (hi < 0 || lo < 0) return false;
      bytes[i / 2] = hi * 16 + lo;
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
  }
  float v[4] = {1, 1, 1, 1};
  if (!ReadFloats(value, v, 3, 4)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry* registry = [] {
    auto* created = new ComponentRegistry();
    // Gets the new registry as an argument, since calling Instance from in here would re-enter the
    // static's initialization, which is undefined.
    RegisterEngineComponents(*created);
    return created;
  }();
  return *registry;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
  auto found = types_.find(std::string(name));
  return found == types_.end() ? nullptr : &found->second;
}

const ComponentRegistry::Type* ComponentRegistry::FindFor(const Component& component) const {
  // Uses the object's actual class, so a subclass that was not registered itself is not found
  // under its base.
  auto name = byType_.find(std::type_index(typeid(component)));
  return name == byType_.end() ? nullptr : Find(name->second);
}

}  // namespace engine
