// One config table read from bytes, as start-up reads "GameJson/<table>"; the first byte picks
// the table's record type.
#include "FuzzInput.h"
#include "game/core/config/ConfigRecords.h"
#include "game/core/config/RecordReader.h"

#include <vector>

namespace {

template <typename T>
void Read(const std::string& text) {
  std::vector<T> records;
  drovelGame::RecordReader<T> reader(records);
  reader.Read(text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return QuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text = FuzzText(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      Read<drovelGame::LevelStruct>(text);
      break;
    case 1:
      Read<drovelGame::VenomStruct>(text);
      break;
    case 2:
      Read<drovelGame::WeaponLevelStruct>(text);
      break;
    default:
      Read<drovelGame::LanguageStruct>(text);
      break;
  }
  return 0;
}
