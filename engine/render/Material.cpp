/*
 * Holds the shared greyscale material and the float properties, whose map is keyed by std::string,
 * so each lookup copies the view into a string.
 */
#include "engine/render/Material.h"

namespace engine {

const std::shared_ptr<Material>& Material::Greyscale() {
  // Built on the first call; later calls return the same object.
  static const auto greyscale = std::make_shared<Material>("Greyscale", "Greyscale", Look::Greyscale);
  return greyscale;
}

bool Material::HasFloat(std::string_view property) const { return floats_.contains(std::string(property)); }

float Material::GetFloat(std::string_view property) const {
  auto found = floats_.find(std::string(property));
  return found == floats_.end() ? 0.f : found->second;
}

void Material::SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

}  // namespace engine
