/*
 * Shows one weapon slot in a locked or unlocked look and reports clicks with the slot's ID.
 * SetLock and SetUnLock are mirror images that set the same four things: pictures' material,
 * button sprite, interactability and text. A state change in one therefore needs its counterpart
 * in the other.
 */
#include "game/screens/UIWeaponItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameUtils.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/ScreenWidgets.h"

#include <string>
#include <utility>

namespace drovelGame {

void UIWeaponItem::Register(engine::ComponentRegistry& registry) {
  registry.Register<UIWeaponItem>("UIWeaponItem")
      .Field("btnClick", &UIWeaponItem::btnClick)
      .Field("TxtContent", &UIWeaponItem::TxtContent)
      .Field("imgWeapons", &UIWeaponItem::imgWeapons);
}

void UIWeaponItem::OnDestroy() {
  // The listener captures this, so it is removed before the slot goes away.
  if (engine::Button* button = btnClick.Get(); button && _listening) button->onClick.Remove(_clickId);
  _listening = false;
}

void UIWeaponItem::SetOnClick(std::function<void(int)> callback) {
  _callback = std::move(callback);
  engine::Button* button = btnClick.Get();
  // One listener serves for the slot's whole life. A later call only swaps the stored callback,
  // which the listener looks up at each click.
  if (!button || _listening) return;
  _clickId = button->onClick.Add([this] {
    // ID is read at click time, so it may be assigned after SetOnClick.
    if (_callback) _callback(ID);
  });
  _listening = true;
}

void UIWeaponItem::SetParent(engine::Transform* parent) {
  // Joining without keeping the world pose, then resetting scale and position, puts the slot at
  // its parent's origin at normal size.
  transform().SetParent(parent, false);
  transform().SetLocalScale({1, 1, 1});
  transform().SetLocalPosition({0, 0, 0});
}

void UIWeaponItem::SetIcon(const engine::SpritePtr& sprite) {
  for (const auto& image : imgWeapons) {
    if (engine::Image* picture = image.Get()) {
      picture->SetSprite(sprite);
      // Sprites can differ in size, so each picture is resized to the new one.
      picture->SetNativeSize();
    }
  }
}

void UIWeaponItem::SetLock(const engine::SpritePtr& sprite, int level) {
  _isLocked = true;
  for (const auto& image : imgWeapons) {
    if (engine::Image* picture = image.Get()) picture->SetMaterial(GameUtils::GetGrayMaterial());
  }
  SetButtonSprite(sprite);
  if (engine::Button* button = btnClick.Get()) button->SetInteractable(false);
  if (engine::Text* text = TxtContent.Get())
    text->SetText(screens::FormatText(LanguageConfig::UNLOCK, std::to_string(level)));
}

void UIWeaponItem::SetUnLock(const engine::SpritePtr& sprite) {
  _isLocked = false;
  for (const auto& image : imgWeapons) {
    // A null material takes the grey one off again.
    if (engine::Image* picture = image.Get()) picture->SetMaterial(nullptr);
  }
  SetButtonSprite(sprite);
  if (engine::Button* button = btnClick.Get()) button->SetInteractable(true);
  if (engine::Text* text = TxtContent.Get()) text->SetText("");
}

// The sprite goes on the Image beside the Button component, if there is one.
void UIWeaponItem::SetButtonSprite(const engine::SpritePtr& sprite) {
  engine::Button* button = btnClick.Get();
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
}

}  // namespace drovelGame
