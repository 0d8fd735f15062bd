#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteAtlas.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace drovelGame {

// One laid-out character of a TextMesh.
struct TextMeshData {
  engine::Ref<engine::SpriteRenderer> renderer;
  std::string name;  // the character it shows
  float wide = 0;    // advance width
  float wideHalf() const { return wide * 0.5f; }
};

// A short text drawn as one atlas sprite ("bingdu_" + character) per character, centred on its node
// and scaled down as it gets longer (a virus's hit count). Glyph objects are made only when a
// longer text than ever before is shown; otherwise they are reused and toggled.
// Template fields: "atlas", "target" (the glyph renderer copied for each character), "parent"
// (the glyphs' container, shifted to centre them), "padding", "fontSize".
class TextMesh : public engine::Component {
 public:
  static constexpr std::array<float, 5> sizeFloats{0.5f, 0.4f, 0.3f, 0.23f, 0.2f};

  static void Register(engine::ComponentRegistry& registry);

  engine::SpriteAtlasPtr atlas;
  engine::Ref<engine::SpriteRenderer> target;
  engine::Ref<engine::GameObject> parent;
  float padding = 0.3f;
  int fontSize = 0;

  void Parse(const std::string& text);
  // Lifts the glyph template's sorting order by `order` (glyphs made afterwards inherit it).
  void SetSortingOrder(int order);

  const std::string& strValue() const { return strValue_; }
  const std::vector<TextMeshData>& slots() const { return _list; }

  void Awake() override;

 private:
  void ChangeTextMesh(char ch, int index);
  // A new glyph copied from the template under the container.
  engine::SpriteRenderer* GetAtlasSprite(const std::string& name);
  // Shows the atlas sprite for `name` on the renderer and activates its object.
  void GetAtlasSprite(const std::string& name, engine::SpriteRenderer& renderer);
  void SetTextMeshData(char ch, TextMeshData& data, engine::SpriteRenderer& renderer);
  void SortList();

  std::vector<TextMeshData> _list;
  engine::Transform* _tran = nullptr;
  int _order = 0;
  std::string strValue_;
};

}  // namespace drovelGame
