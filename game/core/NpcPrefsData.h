#pragma once

#include <vector>

namespace drovelGame {

// The ids of the NpcLevel rows whose lines were already shown, stored under "NpcLevelID" as a
// JSON array of ints.
class NpcPrefsData {
 public:
  // Start-up: reads the stored list; a text that is not such an array gives an empty list (logged).
  void LoadNpcLevelID();
  // Adds the id and stores the whole list; an id already listed changes nothing.
  void SaveNpcLevelID(int id);
  bool Contains(int id) const;

 private:
  std::vector<int> _npcLevelIDList;
};

}  // namespace drovelGame
