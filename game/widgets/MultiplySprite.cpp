/*
 * Builds a lookup from key to sprite out of two parallel lists when Init is called.
 */
#include "game/widgets/MultiplySprite.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderFieldCodecs.h"

#include <algorithm>

namespace drovelGame {

void MultiplySprite::Register(engine::ComponentRegistry& registry) {
  registry.Register<MultiplySprite>("MultiplySprite")
      .Field("Keys", &MultiplySprite::Keys)
      .Field("Sprites", &MultiplySprite::Sprites);
}

void MultiplySprite::Init() {
  const size_t count = std::min(Keys.size(), Sprites.size());
  // A repeated key keeps its last sprite. The map is not cleared first, so another Init overwrites
  // and adds.
  for (size_t i = 0; i < count; ++i) SpriteDic[Keys[i]] = Sprites[i];
}

}  // namespace drovelGame
