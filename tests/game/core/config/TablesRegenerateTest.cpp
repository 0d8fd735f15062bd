/*
 * Runs the table generator into a temporary folder and compares file names and contents with the
 * committed tables, so a table edited by hand, or a balance change without a new run, fails here.
 * It needs python3 on the search path and the repository around the assets.
 */
#include "tests/game/core/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace drovelGame {
namespace {

using testing::AssetFolder;
using testing::RepositoryRoot;
using testing::TempFolder;

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::set<std::string> FileNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The committed tables are exactly what the generator writes from the balance description (which
// also has to pass the generator's balance checks).
TEST(TablesRegenerateTest, TheGeneratorWritesTheCommittedTables) {
  TempFolder out("regenerated_tables");
  const std::string command = "python3 \"" + (RepositoryRoot() / "tools/tables/generate.py").string() + "\" --out \"" +
                              out.Path().string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::set<std::string> committed = FileNames(AssetFolder());
  // Comparing the names first catches extra and missing files, so the loop can go by the committed
  // names alone.
  ASSERT_EQ(FileNames(out.Path()), committed);
  for (const std::string& name : committed) {
    // A plain == keeps two whole files out of the failure output.
    EXPECT_TRUE(ReadBytes(out.Path() / name) == ReadBytes(AssetFolder() / name))
        << name << " differs from what tools/tables/generate.py writes";
  }
}

}  // namespace
}  // namespace drovelGame
