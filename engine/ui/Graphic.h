#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/render/Tintable.h"
#include "engine/ui/FieldSetter.h"
#include "engine/ui/RectLink.h"

namespace engine {

class Canvas;

// Base of the widgets that draw in a rectangle and can take touches (image, text, raw image,
// the empty target). Its object always has a RectTransform: one is added when missing.
class Graphic : public Component, public Tintable {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);

  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  // The colour a selectable's transition multiplies in (white when none); kept apart from
  // `color()` so that the game's colours and the transitions never overwrite each other.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // A material to draw with (null: the default look; Material::Greyscale() greys it out).
  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

  // Whether touches stop at this widget. With false it is only drawn.
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  Canvas* canvas() const;

  // Links the widget to its rectangle. Final so that no kind can forget it; kinds that need to
  // set up when created use OnEnable or Start.
  void Awake() final;

 protected:
  template <typename T>
  static ComponentRegistry::Builder<T> RegisterGraphic(ComponentRegistry& registry, const std::string& name) {
    auto builder = registry.Register<T>(name);
    builder.Setter("color", SetterOf<T, Color>(&Graphic::SetColor))
        .Setter("material", SetterOf<T, MaterialPtr>(&Graphic::SetMaterial))
        .Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
    return builder;
  }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  MaterialPtr material_;
  RectLink<Graphic> link_;
};

}  // namespace engine
