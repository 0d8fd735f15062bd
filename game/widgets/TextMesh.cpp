/*
 * Shows a text as a row of sprite objects, one slot for each byte, so a character must be a single
 * byte. Parse fills existing slots, then clones missing ones or hides the surplus, picks the
 * node's scale from the length and has SortList place and centre the row. A slot remembers its
 * character and width, which lets unchanged characters skip the atlas.
 */
#include "game/widgets/TextMesh.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace drovelGame {
namespace {

constexpr const char* kGlyphPrefix = "bingdu_";

}  // namespace

void TextMesh::Register(engine::ComponentRegistry& registry) {
  registry.Register<TextMesh>("TextMesh")
      .Field("atlas", &TextMesh::atlas)
      .Field("target", &TextMesh::target)
      .Field("parent", &TextMesh::parent)
      .Field("padding", &TextMesh::padding)
      .Field("fontSize", &TextMesh::fontSize);
}

void TextMesh::Awake() {
  _list.clear();
  _tran = &transform();
}

void TextMesh::Parse(const std::string& text) {
  strValue_ = text;
  // Holds the number of characters from here on, replacing the template's value.
  fontSize = static_cast<int>(text.size());
  const int slots = static_cast<int>(_list.size());
  if (slots < fontSize) {
    // Going from "12" to "1234", slots 0 and 1 are updated here and slots 2 and 3 are cloned
    // below.
    for (int i = 0; i < slots; ++i) ChangeTextMesh(text[static_cast<size_t>(i)], i);
    for (int i = slots; i < fontSize; ++i) {
      const char ch = text[static_cast<size_t>(i)];
      engine::SpriteRenderer* glyph = GetAtlasSprite(std::string(1, ch));
      // Without a template or container there is no glyph to lay out, so scale and positions stay
      // as they were.
      if (!glyph) return;
      TextMeshData data;
      SetTextMeshData(ch, data, *glyph);
      _list.push_back(std::move(data));
    }
  } else {
    for (int i = 0; i < fontSize; ++i) ChangeTextMesh(text[static_cast<size_t>(i)], i);
    for (int i = fontSize; i < slots; ++i) {
      // Hidden slots keep character and width; if the same character returns, activating the
      // object is enough.
      if (auto* glyph = _list[static_cast<size_t>(i)].renderer.Get()) glyph->gameObject().SetActive(false);
    }
  }

  // The point is narrow and does not count toward the length.
  int k = fontSize - 1 - (text.find('.') != std::string::npos ? 1 : 0);
  // "12.5" has 4 characters, so k is 4 - 1 - 1 = 2 and the scale 0.3. Empty text gives -1 and is
  // raised to 0; seven digits give 6 and are lowered to 4.
  k = std::clamp(k, 0, static_cast<int>(sizeFloats.size()) - 1);
  const float scale = sizeFloats[static_cast<size_t>(k)];
  if (_tran) _tran->SetLocalScale({scale, scale, scale});
  SortList();
}

void TextMesh::SetSortingOrder(int order) {
  _order = order;
  // Added to the template's present order, so repeated calls accumulate.
  if (engine::SpriteRenderer* glyph = target.Get()) glyph->SetSortingOrder(glyph->sortingOrder() + _order);
}

void TextMesh::ChangeTextMesh(char ch, int index) {
  TextMeshData& data = _list[static_cast<size_t>(index)];
  engine::SpriteRenderer* glyph = data.renderer.Get();
  if (!glyph) return;
  if (data.name.size() == 1 && data.name[0] == ch) {
    if (!glyph->gameObject().activeSelf()) glyph->gameObject().SetActive(true);
    return;
  }
  GetAtlasSprite(std::string(1, ch), *glyph);
  SetTextMeshData(ch, data, *glyph);
}

engine::SpriteRenderer* TextMesh::GetAtlasSprite(const std::string& name) {
  engine::SpriteRenderer* glyphTemplate = target.Get();
  engine::GameObject* container = parent.Get();
  if (!glyphTemplate || !container) return nullptr;
  engine::GameObject& source = glyphTemplate->gameObject();
  engine::GameObject* copy = world().Clone(source, &container->transform());
  // The first glyph depends on this position, because SortList moves only the second and later
  // ones.
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->transform().SetLocalScale(source.transform().localScale());
  auto* glyph = copy->GetComponent<engine::SpriteRenderer>();
  if (glyph) GetAtlasSprite(name, *glyph);
  return glyph;
}

void TextMesh::GetAtlasSprite(const std::string& name, engine::SpriteRenderer& renderer) {
  // A character the atlas lacks leaves the glyph empty (the atlas logs it).
  renderer.SetSprite(atlas ? atlas->GetSprite(kGlyphPrefix + name) : nullptr);
  renderer.gameObject().SetActive(true);
}

void TextMesh::SetTextMeshData(char ch, TextMeshData& data, engine::SpriteRenderer& renderer) {
  data.renderer = &renderer;
  data.name = std::string(1, ch);
  const float width = renderer.sprite() ? static_cast<float>(renderer.sprite()->width) : 0;
  // At 100 pixels per unit, a 60 pixel sprite with scale 1 and padding 0.3 advances 0.6 - 0.3 =
  // 0.3. Padding is subtracted, so a larger value packs the glyphs closer.
  data.wide = width / 100 * renderer.transform().localScale().x - padding;
}

void TextMesh::SortList() {
  float x = 0;
  for (size_t i = 0; i + 1 < _list.size(); ++i) {
    engine::SpriteRenderer* next = _list[i + 1].renderer.Get();
    // Hidden slots lie at the end of the list, so x stops at the last visible glyph.
    if (!next || !next->gameObject().activeSelf()) continue;
    // Neighbouring centres are half of each width apart: widths 0.4 and 0.6 give 0.5.
    x += _list[i].wideHalf() + _list[i + 1].wideHalf();
    next->transform().SetLocalPosition({x, 0, 0});
  }
  // x now spans from the first centre to the last; moving back by half of it centres the row.
  if (engine::GameObject* container = parent.Get()) container->transform().SetLocalPosition({-x * 0.5f, 0, 0});
}

}  // namespace drovelGame
