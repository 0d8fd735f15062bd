#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// Collects the by-path references of a template while it is built; they are resolved against the
// template's root once the whole tree exists.
class RefResolver {
 public:
  using Resolve = std::function<void(GameObject& root)>;
  void Defer(Resolve resolve) { pending_.push_back(std::move(resolve)); }
  void ResolveAll(GameObject& root) {
    for (auto& resolve : pending_) resolve(root);
    pending_.clear();
  }

 private:
  std::vector<Resolve> pending_;
};

// Maps objects and components of an original subtree to their copies when a subtree is cloned.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  // The copy of `original` when it lies inside the cloned subtree, else `original` itself.
  template <typename T>
  T* Map(T* original) const {
    auto found = map_.find(original);
    return found == map_.end() ? original : static_cast<T*>(found->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// A reference field in a template names an object of the same template by child path:
// {"ref": "ImgOffline/TxtTime"}; "" or "." is the template's root.
GameObject* FindByTemplatePath(GameObject& root, const std::string& path);

// A JSON number into a numeric field only when the field can hold it: a value past the field's range
// (or not finite) is refused, never converted, since such a conversion is undefined.
template <typename V>
bool ReadNumberInRange(const nlohmann::json& value, V& out) {
  if (!value.is_number()) return false;
  if constexpr (std::is_integral_v<V>) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<V>::max())) return false;
      out = static_cast<V>(number);
      return true;
    }
    // Whole numbers written with a fraction ("5.0") are read as before, truncated.
    const double number = value.get<double>();
    if (!(number >= static_cast<double>(std::numeric_limits<V>::min()) &&
          number < static_cast<double>(std::numeric_limits<V>::max()) + 1.0)) {
      return false;
    }
    out = value.is_number_integer() ? static_cast<V>(value.get<std::int64_t>()) : static_cast<V>(number);
  } else {
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<V>::max())) return false;
    out = static_cast<V>(number);
  }
  return true;
}

// How a field type is read from template JSON and fixed up after a clone.
template <typename V, typename = void>
struct FieldCodec {
  static bool Read(const nlohmann::json& value, V& out, RefResolver&) {
    if constexpr (std::is_enum_v<V>) {
      int number = 0;
      if (!value.is_number_integer() || !ReadNumberInRange(value, number)) return false;
      out = static_cast<V>(number);
    } else if constexpr (std::is_same_v<V, bool>) {
      if (!value.is_boolean()) return false;
      out = value.get<bool>();
    } else if constexpr (std::is_arithmetic_v<V>) {
      if (!ReadNumberInRange(value, out)) return false;
    } else if constexpr (std::is_same_v<V, std::string>) {
      if (!value.is_string()) return false;
      out = value.get<std::string>();
    } else {
      static_assert(sizeof(V) == 0, "no template codec for this field type");
    }
    return true;
  }
  static void Remap(V&, const CloneMap&) {}
};

bool ReadVec2(const nlohmann::json& value, Vec2& out);
bool ReadVec3(const nlohmann::json& value, Vec3& out);
bool ReadColor(const nlohmann::json& value, Color& out);

template <>
struct FieldCodec<Vec2> {
  static bool Read(const nlohmann::json& value, Vec2& out, RefResolver&) { return ReadVec2(value, out); }
  static void Remap(Vec2&, const CloneMap&) {}
};
template <>
struct FieldCodec<Vec3> {
  static bool Read(const nlohmann::json& value, Vec3& out, RefResolver&) { return ReadVec3(value, out); }
  static void Remap(Vec3&, const CloneMap&) {}
};
template <>
struct FieldCodec<Color> {
  static bool Read(const nlohmann::json& value, Color& out, RefResolver&) { return ReadColor(value, out); }
  static void Remap(Color&, const CloneMap&) {}
};

template <typename E>
struct FieldCodec<std::vector<E>> {
  static bool Read(const nlohmann::json& value, std::vector<E>& out, RefResolver& resolver) {
    if (!value.is_array()) return false;
    out.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      if (!FieldCodec<E>::Read(value[i], out[i], resolver)) return false;
    }
    return true;
  }
  static void Remap(std::vector<E>& values, const CloneMap& map) {
    for (auto& value : values) FieldCodec<E>::Remap(value, map);
  }
};

// A reference to an object of the template, or to a component of type T on it.
template <typename T>
struct FieldCodec<Ref<T>> {
  static bool Read(const nlohmann::json& value, Ref<T>& out, RefResolver& resolver) {
    if (value.is_null()) {
      out.Reset();
      return true;
    }
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) return false;
    std::string path = value["ref"].get<std::string>();
    resolver.Defer([&out, path](GameObject& root) {
      GameObject* target = FindByTemplatePath(root, path);
      if constexpr (std::is_same_v<T, GameObject>) {
        out = target;
      } else {
        out = target ? target->GetComponent<T>() : nullptr;
      }
    });
    return true;
  }
  static void Remap(Ref<T>& value, const CloneMap& map) { value = map.Map(value.Get()); }
};

// Component types by name: how to create one, copy one, and set its fields by name.
class ComponentRegistry {
 public:
  struct Field {
    std::function<bool(Component&, const nlohmann::json&, RefResolver&)> read;
    std::function<void(Component&, const CloneMap&)> remap;
  };
  struct Type {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> copy;
    std::unordered_map<std::string, Field> fields;
  };

  template <typename T>
  class Builder {
   public:
    explicit Builder(Type& type) : type_(&type) {}
    // A member of T, or of one of its bases.
    template <typename V, typename Owner>
    requires std::is_base_of_v<Owner, T> Builder& Field(const std::string& name, V Owner::*member) {
      type_->fields[name] = {
          [member](Component& c, const nlohmann::json& value, RefResolver& resolver) {
            return FieldCodec<V>::Read(value, static_cast<T&>(c).*member, resolver);
          },
          [member](Component& c, const CloneMap& map) { FieldCodec<V>::Remap(static_cast<T&>(c).*member, map); }};
      return *this;
    }
    // A field read by custom code (for values that need conversion or validation).
    Builder& Setter(const std::string& name, std::function<bool(T&, const nlohmann::json&)> set) {
      type_->fields[name] = {
          [set](Component& c, const nlohmann::json& value, RefResolver&) { return set(static_cast<T&>(c), value); },
          {}};
      return *this;
    }

   private:
    Type* type_;
  };

  // The registry with the engine's own component types; the game adds its own at start-up.
  static ComponentRegistry& Instance();

  template <typename T>
  Builder<T> Register(const std::string& name) {
    Type& type = types_[name];
    type.name = name;
    type.create = [] { return Component::Make<T>(); };
    if constexpr (std::is_copy_constructible_v<T>) {
      type.copy = [](const Component& c) { return Component::Make<T>(static_cast<const T&>(c)); };
    }
    byType_[std::type_index(typeid(T))] = name;
    return Builder<T>(type);
  }

  const Type* Find(std::string_view name) const;
  const Type* FindFor(const Component& component) const;

 private:
  std::unordered_map<std::string, Type> types_;
  std::unordered_map<std::type_index, std::string> byType_;
};

// Registers the engine's built-in component types (defined beside the modules that own them).
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
