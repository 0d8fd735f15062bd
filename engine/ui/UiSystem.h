#pragma once

#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/TextMeasurer.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Input;

// The widgets' share of the world: the enabled canvases, the event system and the text
// measurer. At the start of every frame it brings layout up to date and turns the finger into
// pointer events.
class UiSystem {
 public:
  UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  EventSystem& events() { return events_; }
  const EventSystem& events() const { return events_; }

  const TextMeasurer& textMeasurer() const { return *measurer_; }
  // Null restores the headless measurer.
  void SetTextMeasurer(std::shared_ptr<const TextMeasurer> measurer);

  // The widgets under a screen point, topmost first.
  void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const;
  // The enabled root canvases, in hierarchy order.
  std::vector<Canvas*> RootCanvases() const;

  void BeginFrame(const Input& input);

  // Canvases are known while enabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

 private:
  void SyncLayout() const;

  std::vector<Canvas*> canvases_;
  EventSystem events_;
  std::shared_ptr<const TextMeasurer> measurer_;
};

}  // namespace engine
