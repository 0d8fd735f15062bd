/*
 * Writes the layer names and a table of layer pairs into the physics object it is given.
 */
#include "game/battle/BattleLayers.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace drovelGame {

void BattleLayers::Apply(engine::Physics2D& physics) {
  engine::PhysicsLayers& layers = physics.layers();
  layers.SetLayerName(Venom, "Venom");
  layers.SetLayerName(Bullet, "Bullet");
  layers.SetLayerName(Obstacle, "Obstacle");
  layers.SetLayerName(Player, "Player");
  layers.SetLayerName(Pickup, "Pickup");
  struct Pair {
    int a, b;
    bool meet;
  };
  // A pair left out of the table, such as Pickup with Player or Pickup with Default, keeps the
  // setting the physics object already has.
  const Pair matrix[] = {
      {Venom, Venom, false},     {Venom, Bullet, true},    {Venom, Obstacle, true},  {Venom, Default, true},
      {Bullet, Bullet, false},   {Bullet, Obstacle, true}, {Bullet, Default, false}, {Obstacle, Obstacle, false},
      {Obstacle, Default, true}, {Player, Venom, true},    {Player, Obstacle, true}, {Player, Bullet, false},
      {Player, Default, true},   {Pickup, Pickup, false},  {Pickup, Venom, false},   {Pickup, Bullet, false},
      {Pickup, Obstacle, false},
  };
  // The call takes "ignore" while the table says "meet", hence the negation.
  for (const Pair& pair : matrix) physics.IgnoreLayerCollision(pair.a, pair.b, !pair.meet);
}

}  // namespace drovelGame
