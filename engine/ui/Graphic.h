#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldSetter.h"
#include "engine/ui/RectLink.h"

#include <memory>

namespace engine {

class Canvas;
class Material;

// Base of the widgets that draw in a rectangle and can take touches (image, text, raw image,
// the empty target). Its object always has a RectTransform: one is added when missing.
class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // The colour a selectable's transition multiplies in (white when none); kept apart from
  // `color()` so that the game's colours and the transitions never overwrite each other.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // A material to draw with (null: the default one).
  const std::shared_ptr<const Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<const Material> material) { material_ = std::move(material); }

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
        .Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
    return builder;
  }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  std::shared_ptr<const Material> material_;
  RectLink<Graphic> link_;
};

}  // namespace engine
