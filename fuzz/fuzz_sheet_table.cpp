// One table file of arbitrary text, the other thirteen as shipped: loading the
// tables and building the game database over them must never crash. The first
// byte of an input picks the table; the rest is its file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/DB.h"
#include "data/sheet/SheetLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

namespace fs = std::filesystem;

const char* const TABLES[] = {"AffixDB",      "EnemyDB",  "EquipmentDB", "GatherDB", "HireDB",
                              "IngredientDB", "JobDB",    "LvDB",        "PlaceDB",  "PlaceLvDB",
                              "PlayerNameDB", "RecipeDB", "ShopDB",      "SkillDB"};

// A folder of its own holding a copy of the shipped tables.
const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("tabiji-fuzz-tables-" + std::to_string(::getpid()));
    fs::create_directories(f);
    fs::copy(TABIJI_CONTENT_DIR, f, fs::copy_options::overwrite_existing);
    return f;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* table = TABLES[data[0] % std::size(TABLES)];
  const fs::path file = Folder() / (std::string(table) + ".tsv");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  {
    engine::LogCapture quiet;
    engine::Scene scene;
    scene.Build([](engine::Scene& s) {
      engine::GameObject& object = s.CreateObject("DB");
      tabiji::SheetLoader::LoadAll(object, Folder());
      object.AddComponent<tabiji::DB>();
    });
  }
  fs::copy_file(fs::path(TABIJI_CONTENT_DIR) / file.filename(), file,
                fs::copy_options::overwrite_existing);
  return 0;
}
