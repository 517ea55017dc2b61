/*
 * Pins the JSON layout of saved equipment, players, material stacks, adventures and clear data,
 * and checks that decoding restores the values. Most tests encode an object, compare it with
 * literal JSON and decode it again against a small set of content tables. Others feed in ids the
 * tables lack, which end in a fallback, an empty slot or no stack, depending on the kind of value.
 * The last test gives each codec values of the wrong shape and expects SaveDecodeError. A failing
 * literal here means existing saves would be read differently.
 */
#include <gtest/gtest.h>

#include <memory>

#include "adventure/AdventureData.h"
#include "adventure/ClearData.h"
#include "characters/Job.h"
#include "characters/Player.h"
#include "data/sheet/PlaceDB.h"
#include "engine/Log.h"
#include "items/Affix.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "items/Ingredient.h"
#include "items/IngredientBase.h"
#include "save/AdventureDataSaveCodec.h"
#include "save/ClearDataSaveCodec.h"
#include "save/EquipSaveCodec.h"
#include "save/IngredientSaveCodec.h"
#include "save/PlayerSaveCodec.h"
#include "save/SaveDecodeError.h"
#include "support/SmallDB.h"
#include "town/Place.h"

namespace tabiji {
namespace {

using json = nlohmann::json;

// Values against the small test database, with places 1 and 2 added.
class SaveCodecTest : public ::testing::Test {
 protected:
  // Static because it runs while the fixture's members are still being initialised; it may use
  // only the scene passed in.
  static DB& BuildDB(engine::Scene& scene) {
    test::SmallDB small(scene);
    for (const char* id : {"1", "2"}) {
      small.Add<PlaceDB>({id, "1", "1", "0", "森", "5", "3", "0", "0", "0", "0", "n1", "1,3,5", "1",
                          "1", "2", "2", "1"});
    }
    return small.Build();
  }

  // Must stay declared before db_, whose initialiser builds the tables in this scene. Members are
  // initialised in order of declaration.
  engine::Scene scene_;
  DB& db_ = BuildDB(scene_);
  engine::LogCapture log_;
};

TEST_F(SaveCodecTest, EquipIsTemplateFavouriteAndAffixIdsInOrder) {
  Equip equip(db_.FindEquipBase(2), {db_.FindAffix(5), db_.FindAffix(2)});
  equip.favorite = true;
  json saved = EquipSaveCodec::Encode(equip);
  EXPECT_EQ(saved, json::parse("[2,true,[5,2]]"));
  auto read = EquipSaveCodec::Decode(saved, db_);
  // Compares pointers: decoding looks the template up by id and links to the shared one instead of
  // making a copy.
  EXPECT_EQ(read->equipBase, db_.FindEquipBase(2));
  EXPECT_TRUE(read->favorite);
  ASSERT_EQ(read->affixes.size(), 2u);
  EXPECT_EQ(read->affixes[0]->id, 5);
  EXPECT_EQ(read->affixes[1]->id, 2);
}

TEST_F(SaveCodecTest, TheSameAffixTwiceStaysTwoAffixes) {
  Equip equip(db_.FindEquipBase(1), {db_.FindAffix(3), db_.FindAffix(3)});
  json saved = EquipSaveCodec::Encode(equip);
  // The affix ids are a list, not a set. Dropping the repeat would change the piece and its
  // rarity.
  EXPECT_EQ(saved, json::parse("[1,false,[3,3]]"));
  auto read = EquipSaveCodec::Decode(saved, db_);
  EXPECT_EQ(read->affixes.size(), 2u);
  EXPECT_EQ(read->rarity(), Item::Rarity::Rare);
}

TEST_F(SaveCodecTest, UnknownEquipIdsTakeTheDatabaseFallbacks) {
  // Neither id exists. Equipment 99 and affix 77 each become the entry with id 1, so the piece
  // survives in another form and the log tells which ids were missing.
  auto read = EquipSaveCodec::Decode(json::parse("[99,false,[77]]"), db_);
  EXPECT_EQ(read->equipBase->id, 1);
  ASSERT_EQ(read->affixes.size(), 1u);
  EXPECT_EQ(read->affixes[0]->id, 1);
  EXPECT_TRUE(log_.Contains("Not found item Id:99"));
  EXPECT_TRUE(log_.Contains("Not found affix Id:77"));
}

TEST_F(SaveCodecTest, IngredientIsMaterialIdAndCount) {
  Ingredient stack(db_.FindIngredientBaseById(2), 1200);  // a new stack may exceed 999
  json saved = IngredientSaveCodec::Encode(stack);
  EXPECT_EQ(saved, json::parse("[2,1200]"));
  auto read = IngredientSaveCodec::Decode(saved, db_);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ingredientBase, db_.FindIngredientBaseById(2));
  // The codec passes 1200 through unchanged. Capping at 999 is done by SaveMgr when it loads the
  // stacks.
  EXPECT_EQ(read->num, 1200);
}

TEST_F(SaveCodecTest, AnUnknownMaterialGivesNoStack) {
  // Unlike equipment, an unknown material has no fallback. Callers must expect null here and skip
  // the stack.
  EXPECT_EQ(IngredientSaveCodec::Decode(json::parse("[42,5]"), db_), nullptr);
  EXPECT_TRUE(log_.Contains("Not found ingredient Id:42"));
}

TEST_F(SaveCodecTest, AdventureIsPlaceStartMultiplierDifficulty) {
  // The last argument is 6 milliseconds, which the saved text shows as .0060000, a fraction of
  // seven digits.
  engine::DateTime start(2025, 1, 2, 3, 4, 5, 6);
  AdventureData data(db_.FindPlace(2), start, 3, 2);
  json saved = AdventureDataSaveCodec::Encode(data);
  EXPECT_EQ(saved, json::parse(R"([2,"2025-01-02T03:04:05.0060000",3,2])"));
  AdventureData read = AdventureDataSaveCodec::Decode(saved, db_);
  EXPECT_EQ(read.place, db_.FindPlace(2));
  EXPECT_EQ(read.startTime, start);
  EXPECT_EQ(read.timeMulti, 3);
  EXPECT_EQ(read.difficulty, 2);
}

TEST_F(SaveCodecTest, ClearDataIsPlaceAndSortedDifficulties) {
  ClearData data;
  data.placeId = 5;
  // Given out of order on purpose: the std::set sorts them, so the same clears give the same text,
  // here [1,3].
  data.difficultyIdSet = {3, 1};
  json saved = ClearDataSaveCodec::Encode(data);
  EXPECT_EQ(saved, json::parse("[5,[1,3]]"));
  // No tables are passed in, so place id 5 is taken as it stands, although only places 1 and 2
  // were added.
  ClearData read = ClearDataSaveCodec::Decode(saved);
  EXPECT_EQ(read.placeId, 5);
  EXPECT_EQ(read.difficultyIdSet, (std::set<int32_t>{1, 3}));
}

TEST_F(SaveCodecTest, PlayerIsItsSixFieldsWithWornItemsBySlot) {
  std::map<Bodypart, std::shared_ptr<Equip>> worn;
  worn[Bodypart::acc] = std::make_shared<Equip>(db_.FindEquipBase(11));
  worn[Bodypart::right] =
      std::make_shared<Equip>(db_.FindEquipBase(1), std::vector<const Affix*>{db_.FindAffix(1)});
  // The constructor takes position before experience, while the save holds experience first: 3 and
  // 35 here become 35,3 in the JSON.
  Player player("セリス", 2, 3, Attribute(1, 1, 2, 0, 1), 35, worn);
  json saved = PlayerSaveCodec::Encode(player);
  // The slots come out as 0 and then 5, although the accessory was put in first, because the map
  // is ordered by slot.
  EXPECT_EQ(saved, json::parse(R"(["セリス",2,35,3,[1,1,2,0,1],
                                   [[0,[1,false,[1]]],[5,[11,false,[]]]]])"));
  auto read = PlayerSaveCodec::Decode(saved, db_);
  EXPECT_EQ(read->name, "セリス");
  EXPECT_EQ(read->job, db_.FindJob(2));
  EXPECT_EQ(read->totalExp, 35);
  EXPECT_EQ(read->position, 3);
  EXPECT_EQ(read->baseAttribute, Attribute(1, 1, 2, 0, 1));
  ASSERT_EQ(read->equipDict.size(), 2u);
  const Equip& right = *read->equipDict.at(Bodypart::right);
  EXPECT_NE(&right, worn[Bodypart::right].get());  // a copy, re-linked at start-up
  EXPECT_EQ(right.equipBase->id, 1);
  ASSERT_EQ(right.affixes.size(), 1u);
  EXPECT_EQ(right.affixes[0]->id, 1);
  EXPECT_EQ(read->equipDict.at(Bodypart::acc)->equipBase->id, 11);
}

TEST_F(SaveCodecTest, APlayerWithoutEquipmentWritesAnEmptyMap) {
  Player player("アキ", 1, 0, Attribute(0, 2, 0, 1, 0), 0, {});
  json saved = PlayerSaveCodec::Encode(player);
  // Index 5 is the sixth field. It is written even when nothing is worn, since a record of five
  // fields does not decode.
  EXPECT_EQ(saved[5], json::array());
  auto read = PlayerSaveCodec::Decode(saved, db_);
  for (Bodypart slot : Player::BODYPARTS) EXPECT_EQ(read->FindEquipped(slot), nullptr);
  EXPECT_EQ(read->position, 0);
}

TEST_F(SaveCodecTest, AnUnknownJobTakesTheFirstJob) {
  auto read = PlayerSaveCodec::Decode(json::parse(R"(["ミナ",42,0,1,[0,0,0,0,0],[]])"), db_);
  EXPECT_EQ(read->job, db_.FindJob(1));
  EXPECT_TRUE(log_.Contains("Not found job Id:42"));
}

TEST_F(SaveCodecTest, ASlotThatIsNoWearableSlotIsLeftEmpty) {
  // Slot 6 is `unknown`, 99 is none at all, and slot 0 given twice keeps the first.
  auto read = PlayerSaveCodec::Decode(json::parse(R"(["ミナ",1,0,1,[0,0,0,0,0],
      [[6,[1,false,[]]],[99,[1,false,[]]],[0,[2,false,[]]],[0,[1,false,[]]]]])"),
                                      db_);
  // Of the four pairs only the first one for slot 0 is used, so equipment 2 stays. The other three
  // are each logged, and the player still loads.
  ASSERT_EQ(read->equipDict.size(), 1u);
  EXPECT_EQ(read->equipDict.at(Bodypart::right)->equipBase->id, 2);
  EXPECT_EQ(log_.Count("left empty"), 3);
}

// Values of the wrong shape: each codec refuses them instead of guessing.
TEST_F(SaveCodecTest, ValuesOfAnotherShapeDoNotDecode) {
  // The codec name selects the decoder in the loop below. A name that matches none would throw
  // nothing and fail the case.
  struct Case {
    const char* codec;
    const char* text;
  };
  // The cases cover lists that are too short or too long, numbers where a flag belongs and the
  // reverse of that for text, fractions, objects in place of lists, and 99999999999, which does
  // not fit in 32 bits.
  const Case cases[] = {
      {"equip", "[1,false]"},
      {"equip", "[1,false,[3],0]"},
      {"equip", "[\"1\",false,[]]"},
      {"equip", "[1,0,[]]"},
      {"equip", "[1,false,3]"},
      {"equip", "[1,false,[3.5]]"},
      {"equip", "{\"id\":1}"},
      {"player", R"(["a",1,0,1,[0,0,0,0],[]])"},
      {"player", R"(["a",1,0,1,[0,0,0,0,0,0],[]])"},
      {"player", R"(["a",1,0,1,[0,0,0,0,0]])"},
      {"player", R"([7,1,0,1,[0,0,0,0,0],[]])"},
      {"player", R"(["a",1,0,1,[0,0,0,0,0],[[0]]])"},
      {"player", R"(["a",1,0,1,[0,0,0,0,0],[["right",[1,false,[]]]]])"},
      {"player", R"(["a",1,0,1,[0,0,0,0,0],[[0,[1,false]]]])"},
      {"player", R"(["a",1,0,1,[0,0,0,0,0],{"0":[1,false,[]]}])"},
      {"ingredient", "[1]"},
      {"ingredient", "[1,99999999999]"},
      {"ingredient", "[1,null]"},
      {"adventure", "[1,\"2025-01-02T03:04:05\",1]"},
      {"adventure", "[1,\"not a time\",1,1]"},
      {"adventure", "[1,638000000000,1,1]"},
      {"clear", "[1,2]"},
      {"clear", "[1,[\"hard\"]]"},
      {"clear", "[1]"},
  };
  for (const Case& c : cases) {
    // Each text has to be valid JSON. A parse error here would escape the test before the codec
    // was reached.
    json value = json::parse(c.text);
    std::string codec = c.codec;
    // Wrapped in a lambda so that the decoder runs inside EXPECT_THROW. It refers to value and
    // codec, so it must be called within this pass of the loop.
    auto decode = [&] {
      if (codec == "equip") EquipSaveCodec::Decode(value, db_);
      if (codec == "player") PlayerSaveCodec::Decode(value, db_);
      if (codec == "ingredient") IngredientSaveCodec::Decode(value, db_);
      if (codec == "adventure") AdventureDataSaveCodec::Decode(value, db_);
      if (codec == "clear") ClearDataSaveCodec::Decode(value);
    };
    EXPECT_THROW(decode(), SaveDecodeError) << c.codec << " " << c.text;
  }
}

}  // namespace
}  // namespace tabiji
