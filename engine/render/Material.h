#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// How a renderer's pixels are drawn, shared by every renderer that holds it: a name, the shader
// it stands for, the look the backend gives it, and named float properties that shaders read
// (a write is seen by every holder). A renderer without a material draws with the default look.
class Material {
 public:
  enum class Look { Default, Greyscale };

  Material(std::string name, std::string shader, Look look = Look::Default)
      : name_(std::move(name)), shader_(std::move(shader)), look_(look) {}

  // The one greyscale material of the engine (for greyed-out sprites and widgets).
  static const std::shared_ptr<Material>& Greyscale();

  const std::string& name() const { return name_; }
  const std::string& shader() const { return shader_; }
  Look look() const { return look_; }

  bool HasFloat(std::string_view property) const;
  // 0 when the property was never set.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);

 private:
  std::string name_;
  std::string shader_;
  Look look_;
  std::unordered_map<std::string, float> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
