#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

// Each engine module registers the component types a template may name.
void RegisterEngineComponents(ComponentRegistry& registry) {
  RectTransform::Register(registry);
  Canvas::Register(registry);
  CanvasScaler::Register(registry);
  GraphicRaycaster::Register(registry);
  CanvasGroup::Register(registry);
  RectMask::Register(registry);
  Image::Register(registry);
  RawImage::Register(registry);
  EmptyGraphic::Register(registry);
  Text::Register(registry);
  Button::Register(registry);
  ScrollRect::Register(registry);
  InputField::Register(registry);
  Dropdown::Register(registry);
}

}  // namespace engine
