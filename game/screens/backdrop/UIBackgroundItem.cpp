/*
 * Slides a stack of layers down the screen each frame while it is not paused, and wraps each one
 * to the top. Awake works out the borders that Update reads by the same index, and both stop at
 * _length, the shorter of the layer and speed lists. Play and Pause switch the flag and the
 * optional picture widget together, so the two do not drift apart.
 */
#include "game/screens/backdrop/UIBackgroundItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/RawImageWidget.h"
#include "game/core/UIViewManager.h"

#include <algorithm>
#include <cstddef>

namespace drovelGame {

void UIBackgroundItem::Register(engine::ComponentRegistry& registry) {
  registry.Register<UIBackgroundItem>("UIBackgroundItem")
      .Field("widget", &UIBackgroundItem::widget)
      .Field("trans", &UIBackgroundItem::trans)
      .Field("speeds", &UIBackgroundItem::speeds);
}

void UIBackgroundItem::Awake() {
  isPause = true;
  // A template with fewer speeds than layers moves only the layers that have one.
  if (speeds.size() != trans.size()) {
    engine::log::Warn("UIBackgroundItem layers and speeds differ:{} {}", trans.size(), speeds.size());
  }
  // Five layers with four speeds give 4, and the fifth layer stays where the template put it.
  _length = static_cast<int>(std::min(trans.size(), speeds.size()));
  const float height = UIViewManager::Instance().uiHeight();
  _origin.assign(static_cast<std::size_t>(_length), {});
  _bottomBorders.assign(static_cast<std::size_t>(_length), 0.f);
  _topBorders.assign(static_cast<std::size_t>(_length), 0.f);
  for (int i = 0; i < _length; ++i) {
    const engine::RectTransform* layer = trans[static_cast<std::size_t>(i)].Get();
    // An empty layer keeps zeros in its slots, which Update does not read because it skips that
    // layer too.
    if (!layer) continue;
    // The layer's width stands for its extent along the scroll, as the layer art is square.
    const float width = layer->rect().width;
    _origin[static_cast<std::size_t>(i)] = layer->anchoredPosition();
    // With a UI height of 1920 and a layer width of 1000 the borders are -1460 and 1460.
    _bottomBorders[static_cast<std::size_t>(i)] = -(height * 0.5f) - (width * 0.5f);
    _topBorders[static_cast<std::size_t>(i)] = height * 0.5f + width * 0.5f;
  }
  if (RawImageWidget* picture = widget.Get()) picture->Pause();
}

void UIBackgroundItem::Update() {
  if (isPause) return;
  const float dt = world().time().deltaTime;
  for (int i = 0; i < _length; ++i) {
    const auto at = static_cast<std::size_t>(i);
    engine::RectTransform* layer = trans[at].Get();
    if (!layer) continue;
    engine::Vec2 position = layer->anchoredPosition();
    // The wrap comes before the step, so a layer past the bottom goes to the top border and moves
    // on from there in the same frame.
    if (position.y < _bottomBorders[at]) position.y = _topBorders[at];
    position.y -= speeds[at] * dt;
    layer->SetAnchoredPosition(position);
  }
}

void UIBackgroundItem::Play() {
  isPause = false;
  if (RawImageWidget* picture = widget.Get()) picture->Play();
}

void UIBackgroundItem::Pause() {
  isPause = true;
  if (RawImageWidget* picture = widget.Get()) picture->Pause();
}

// Takes the whole game object, layers included, and not just this component.
void UIBackgroundItem::SetDestroy() { world().Destroy(&gameObject()); }

}  // namespace drovelGame
