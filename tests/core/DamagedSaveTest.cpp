// A real save, damaged in each of the ways files get damaged, still starts a
// playable game: no crash, the damaged original kept, a log line, and a save
// that works again afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/save/SaveFiles.h"
#include "items/Equip.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "support/GameFixture.h"
#include "support/SaveProbe.h"

namespace tabiji {
namespace {

namespace fs = std::filesystem;
using test::GameFixture;

// Binary mode keeps the comparison with a damaged save exact to the byte; a file that cannot be
// opened gives an empty string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// XOR with 0x24 turns over two bits, so the byte is sure to change while the file keeps its
// length: '4' (0x34) becomes 0x10. The content is read in full before the truncating write. An
// offset past the end records a failure and leaves the file alone.
void FlipAt(const fs::path& file, size_t at) {
  std::string bytes = Bytes(file);
  ASSERT_LT(at, bytes.size());
  bytes[at] = static_cast<char>(bytes[at] ^ 0x24);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The first byte of `text` in the file.
size_t Find(const fs::path& file, const std::string& text) {
  // EXPECT and not ASSERT, because gtest's fatal asserts return without a value and so compile
  // only in void functions.
  size_t at = Bytes(file).find(text);
  EXPECT_NE(at, std::string::npos) << text;
  return at;
}

class DamagedSaveTest : public ::testing::Test {
 protected:
  // A save of a game played a while, started twice, so a good backup holds it.
  static void SetUpTestSuite() {
    // mkdtemp writes the final name over the X's in its argument, so the pattern has to be a
    // writable string, not a literal.
    std::string pattern = (fs::temp_directory_path() / "tabiji-damage-XXXXXX").string();
    original_ = ::mkdtemp(pattern.data());
    engine::LogCapture quiet;
    std::string path = (original_ / "save.db").string();
    {
      // The inner block ends this game before the second start opens the same path.
      GameFixture game(std::make_shared<engine::SqliteSaveStore>(path));
      game.RunFrames(1);
      GameMgr& gm = *GameMgr::Instance();
      // A variant below searches the raw file for the digits 4321, so the two have to change
      // together.
      gm.money = 4321;
      gm.stone = 55;
      gm.partyMgr->players[0]->AddExp(300);
      gm.inventoryMgr->Add(std::make_shared<Equip>(DB::Instance()->FindEquipBase(3)));
      SaveMgr::Instance()->SaveAll();
      SaveMgr::Instance()->SaveQuestAdventure(
          AdventureData(DB::Instance()->FindPlace(1), game.Clock().Now(), 2, 1));
    }
    // The start that keeps the good copy, a moment after the start screen is up.
    GameFixture(std::make_shared<engine::SqliteSaveStore>(path))
        .RunSeconds(GameMgr::GOOD_COPY_DELAY + 0.1f);
  }
  static void TearDownTestSuite() { fs::remove_all(original_); }

  // Shared by the whole suite: the test works on copies and leaves this folder as it was set up.
  static inline fs::path original_;
};

struct Variant {
  const char* name;
  std::function<void(const fs::path& db)> spoil;
};

// The fixed offsets follow SQLite's file format. Bytes 16 and 17 of the file hold the page size:
// with 4096 (0x1000), flipping byte 17 makes it 0x1024, or 4132, which is not a power of two.
// Offset 4096 + 3 falls in the cell count of the second page's header.
const Variant VARIANTS[] = {
    {"cut to half", [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2); }},
    {"cut to one page", [](const fs::path& db) { fs::resize_file(db, 4096); }},
    {"a flipped byte in a value", [](const fs::path& db) { FlipAt(db, Find(db, "4321")); }},
    {"a flipped byte in a name", [](const fs::path& db) { FlipAt(db, Find(db, "セリス") + 1); }},
    {"a flipped byte in the file header", [](const fs::path& db) { FlipAt(db, 17); }},
    {"a flipped byte in a page header", [](const fs::path& db) { FlipAt(db, 4096 + 3); }},
    {"a flipped byte in the log",
     [](const fs::path& db) {
       // Each update works out its checksum anew, so the rows themselves agree with their
       // checksums and the flip afterwards is the damage under test.
       for (int money : {5000, 6000, 7000}) {
         test::RawExec(db.string(),
                       "UPDATE entries SET value = '" + std::to_string(money) +
                           "', checksum = entry_checksum(file, tag, '" + std::to_string(money) +
                           "') WHERE tag = 'my';",
                       true);
       }
       // SQLite's log opens with a 32-byte header, then a 24-byte frame header, so this hits byte
       // 200 of the first logged page.
       FlipAt(db.string() + "-wal", 32 + 24 + 200);
     }},
    {"invalid JSON",
     [](const fs::path& db) { test::PlantEntry(db.string(), "dd?tag=pl", "[[\"セリス\",1,"); }},
    {"wrong types",
     [](const fs::path& db) {
       // These texts are well-formed JSON, so a syntax error cannot be what gives them away,
       // unlike in the variant before.
       test::PlantEntry(db.string(), "dd?tag=st", "\"many\"");
       test::PlantEntry(db.string(), "dd?tag=in", "{\"sword\":1}");
       test::PlantEntry(db.string(), "dd?tag=rb", "[1,true,2,3]");
     }},
    {"values out of range",
     [](const fs::path& db) {
       // Here the numbers are at fault: 2147483648 is one more than an int32_t holds, and the -70
       // must not come through as the player's money.
       test::PlantEntry(db.string(), "dd?tag=ig", "[[1,-5],[2,1000]]");
       test::PlantEntry(db.string(), "dd?tag=my", "-70");
       test::PlantEntry(db.string(), "dd?tag=pl",
                        R"([["a",1,0,1,[1,1,1,1,1],[]],["b",2,0,1,[2147483648,1,1,1,1],[]],)"
                        R"(["c",3,-9,99,[1,1,1,1,1],[]]])");
       test::PlantEntry(db.string(), "dd?tag=qu", R"([1,"2026-12-23T09:00:00.0000000",0,1])");
     }},
    {"the roster missing",
     [](const fs::path& db) { test::RawExec(db.string(), "DELETE FROM entries WHERE tag='pl';"); }},
    {"the equipment missing",
     [](const fs::path& db) { test::RawExec(db.string(), "DELETE FROM entries WHERE tag='in';"); }},
    {"the stones missing",
     [](const fs::path& db) { test::RawExec(db.string(), "DELETE FROM entries WHERE tag='st';"); }},
    {"a negative layout version",
     [](const fs::path& db) { test::RawExec(db.string(), "PRAGMA user_version=-7;"); }},
    {"a newer layout version",
     [](const fs::path& db) { test::RawExec(db.string(), "PRAGMA user_version=99;"); }},
};

// Two routes lead to the same checks: if opening the store throws, the newest backup is restored
// first; otherwise the game starts on the damaged file itself.
TEST_F(DamagedSaveTest, EveryDamagedVariantStartsAPlayableGameAndKeepsTheOriginal) {
  for (const Variant& v : VARIANTS) {
    SCOPED_TRACE(v.name);
    std::string pattern = (fs::temp_directory_path() / "tabiji-variant-XXXXXX").string();
    fs::path folder = ::mkdtemp(pattern.data());
    // A fresh copy for each variant keeps one kind of damage out of the next; the recursive copy
    // brings along whatever lies beside the save, backups included.
    fs::copy(original_, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::path db = folder / "save.db";
    v.spoil(db);
    // Taken before a store opens the file, since opening may already change it; the search for the
    // kept original compares against these bytes.
    const std::string spoiled = Bytes(db);

    // Has to exist before the store is opened, so that lines logged while opening count too.
    engine::LogCapture log;
    std::shared_ptr<engine::SqliteSaveStore> store;
    try {
      store = std::make_shared<engine::SqliteSaveStore>(db.string());
    } catch (const engine::SaveStoreError&) {
      // What the player's choice of the newest good backup does.
      auto backup = engine::SaveFiles::NewestBackup(db.string());
      ASSERT_TRUE(backup.has_value());
      engine::SaveFiles::RestoreBackup(db.string(), *backup);
      store = std::make_shared<engine::SqliteSaveStore>(db.string());
    }
    {
      GameFixture game(store);
      game.RunFrames(1);
      GameMgr& gm = *GameMgr::Instance();
      const auto& players = gm.partyMgr->players;
      ASSERT_FALSE(players.empty());
      std::set<int32_t> positions;
      for (const auto& p : players) {
        EXPECT_TRUE(p->position >= 0 && p->position <= 5);
        // Position 0 may be shared, while 1 to 5 hold one player each: a second player at 2 makes
        // insert report false.
        if (p->position > 0) {
          EXPECT_TRUE(positions.insert(p->position).second);
        }
      }
      EXPECT_GE(gm.money, 0);
      EXPECT_GE(gm.stone, 0);
      EXPECT_GT(log.CountAtLeast(engine::LogLevel::Warning), 0);
      EXPECT_NO_THROW(SaveMgr::Instance()->SaveAll());
    }

    // The damaged file as it was is kept somewhere beside the save.
    bool kept = false;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file()) continue;
      if (name.find(".backup-") != std::string::npos) kept = true;  // a copy of every entry
      // The save itself is left out, or an untouched damaged file would count as its own copy.
      if (entry.path() != db && Bytes(entry.path()) == spoiled) kept = true;
    }
    EXPECT_TRUE(kept);

    // And the next start finds a healthy save.
    {
      engine::LogCapture again;
      // Lets go of the test's own hold on the first store before the same file is opened again.
      store.reset();
      GameFixture game(std::make_shared<engine::SqliteSaveStore>(db.string()));
      game.RunFrames(1);
      EXPECT_TRUE(SaveMgr::Instance()->DamagedEntries().empty());
      EXPECT_EQ(again.CountAtLeast(engine::LogLevel::Error), 0);
    }
    fs::remove_all(folder);
  }
}

}  // namespace
}  // namespace tabiji
