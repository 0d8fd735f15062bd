#pragma once

namespace drovelGame {

// The NpcLevel rows whose lines were already shown.
class NpcPrefsData {
 public:
  // Reads the stored list.
  void LoadNpcLevelID() {}
};

}  // namespace drovelGame
