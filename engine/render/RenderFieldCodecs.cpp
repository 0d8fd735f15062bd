/*
 * Turns the JSON of template fields into shared sprites, atlases, textures and materials. Each
 * reader returns false when the JSON has the wrong shape, before `out` is touched, and true once
 * it has assigned `out`. A name that fails to load is therefore not a read failure: `out` then
 * holds whatever the library returned.
 */
#include "engine/render/RenderFieldCodecs.h"

#include "engine/render/AtlasLibrary.h"
#include "engine/render/TextureLibrary.h"

namespace engine {
namespace {

bool IsString(const nlohmann::json& value, const char* key) { return value.contains(key) && value[key].is_string(); }

}  // namespace

bool ReadSprite(const nlohmann::json& value, SpritePtr& out) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  if (!value.is_object() || !IsString(value, "atlas") || !IsString(value, "name")) return false;
  out = AtlasLibrary::LoadSprite(value["atlas"].get<std::string>(), value["name"].get<std::string>());
  return true;
}

// Unlike the other readers, this one refuses null: an atlas field must hold a string.
bool ReadAtlas(const nlohmann::json& value, SpriteAtlasPtr& out) {
  if (!value.is_string()) return false;
  out = AtlasLibrary::Load(value.get<std::string>());
  return true;
}

bool ReadTexture(const nlohmann::json& value, TexturePtr& out) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  if (!value.is_string()) return false;
  out = TextureLibrary::Load(value.get<std::string>());
  return true;
}

bool ReadMaterial(const nlohmann::json& value, MaterialPtr& out) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  if (value.is_string() && value.get<std::string>() == "Greyscale") {
    out = Material::Greyscale();
    return true;
  }
  if (!value.is_object() || !IsString(value, "name") || !IsString(value, "shader")) return false;
  out = std::make_shared<Material>(value["name"].get<std::string>(), value["shader"].get<std::string>());
  return true;
}

}  // namespace engine
