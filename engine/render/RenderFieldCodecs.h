#pragma once

// How templates name rendering assets in component fields (include before registering a field
// of these types):
//   sprite   {"atlas": "GameAtlas/MainAtlas", "name": "anniu_b_1"}   (null: no sprite)
//   atlas    "GameAtlas/MainAtlas"
//   texture  "GameAtlas/background_1"
//   material "Greyscale" (the shared greyscale material), or {"name": "...", "shader": "..."}
//            (a material of this component's own), or null (the default look)
// A name that does not resolve is logged by the library that loads it and leaves the field null.

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {

bool ReadSprite(const nlohmann::json& value, SpritePtr& out);
bool ReadAtlas(const nlohmann::json& value, SpriteAtlasPtr& out);
bool ReadTexture(const nlohmann::json& value, TexturePtr& out);
bool ReadMaterial(const nlohmann::json& value, MaterialPtr& out);

template <>
struct FieldCodec<SpritePtr> {
  static bool Read(const nlohmann::json& value, SpritePtr& out, RefResolver&) { return ReadSprite(value, out); }
  static void Remap(SpritePtr&, const CloneMap&) {}
};
template <>
struct FieldCodec<SpriteAtlasPtr> {
  static bool Read(const nlohmann::json& value, SpriteAtlasPtr& out, RefResolver&) { return ReadAtlas(value, out); }
  static void Remap(SpriteAtlasPtr&, const CloneMap&) {}
};
template <>
struct FieldCodec<TexturePtr> {
  static bool Read(const nlohmann::json& value, TexturePtr& out, RefResolver&) { return ReadTexture(value, out); }
  static void Remap(TexturePtr&, const CloneMap&) {}
};
template <>
struct FieldCodec<MaterialPtr> {
  static bool Read(const nlohmann::json& value, MaterialPtr& out, RefResolver&) { return ReadMaterial(value, out); }
  static void Remap(MaterialPtr&, const CloneMap&) {}
};

}  // namespace engine
