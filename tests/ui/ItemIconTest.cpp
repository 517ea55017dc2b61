/*
 * Checks what an ItemIcon shows after Init for equipment and for materials: frame, sprite,
 * coloured name, wearer, star and count. The fixture builds the icon by hand, next to a party with
 * one player and the fixture sprite map, and the tests fill it with items made from a few base
 * records. Several tests fill the same icon twice, because entries can be reused and nothing from
 * the earlier item may remain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/Attribute.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "items/Affix.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "items/Ingredient.h"
#include "items/IngredientBase.h"
#include "ui/ImageMgr.h"
#include "ui/ItemIcon.h"

namespace tabiji {
namespace {

// An inventory entry's icon with every part, the hidden ones hidden as in the
// template, next to the game manager's roster and the sprite lookup.
struct IconFixture {
  // The players are made without a game database, which they note in the log.
  engine::LogCapture quiet;
  engine::Scene scene;
  // The roster and the game manager sit on one object. Init called without a roster finds the
  // wearer among party.players.
  engine::GameObject& gameMgr = scene.CreateObject("GameMgr");
  PartyMgr& party = gameMgr.AddComponent<PartyMgr>();
  GameMgr& game = gameMgr.AddComponent<GameMgr>();
  ImageMgr& images = scene.CreateObject("ImageMgr").AddComponent<ImageMgr>();
  engine::GameObject& entry = scene.CreateObject("itemTgl");
  ItemIcon& icon = entry.AddComponent<ItemIcon>();
  std::shared_ptr<Player> taro = std::make_shared<Player>(
      "太郎", 0, 1, Attribute{}, 0, std::map<Bodypart, std::shared_ptr<Equip>>{});
  // Items are made with plain pointers to these records, so the records have to live as long as
  // the items are in use. As fixture members they do.
  EquipBase swordBase;
  Affix affix;
  IngredientBase woodBase;

  IconFixture() {
    images.LoadSprites(
        SpriteMap::Load(std::string(TABIJI_TEST_FIXTURES_DIR) + "/sprites/sprites.json"));
    party.players.push_back(taro);
    icon.bg = &entry.CreateChild("bg").AddComponent<engine::Image>();
    icon.image = &entry.CreateChild("image").AddComponent<engine::Image>();
    icon.equipNameTxt = &entry.CreateChild("equipNameTxt").AddComponent<engine::Label>();
    // These parts start hidden, so a test that finds one shown knows that Init switched it on.
    icon.equippedPlayer = &Hidden("equippedPlayer");
    icon.num = &Hidden("num");
    engine::GameObject& star = entry.CreateChild("star");
    star.SetActive(false);
    icon.star = &star;

    swordBase.name = "鉄の剣";
    // The category picks the sprite, not the name: axe leads to equips entry 1.
    swordBase.category = Item::Category::axe;
    woodBase.name = "木材";
    // The image id is used as the index in the ingredients list, so 1 gives ingredients entry 1.
    woodBase.imgId = 1;
    woodBase.rarity = 3;
  }

  engine::Label& Hidden(const char* name) {
    engine::GameObject& object = entry.CreateChild(name);
    object.SetActive(false);
    return object.AddComponent<engine::Label>();
  }
  // Reads the object's own active flag, so the state of its parents plays no part.
  bool Shown(const engine::Ref<engine::Label>& label) const {
    return label->GetGameObject().ActiveSelf();
  }
};

TEST(ItemIconTest, EquipmentShowsFrameSpriteNameWearerAndStar) {
  IconFixture f;
  // The single affix makes the sword Magic, which selects both frame 1 and the colour prefix of
  // the name.
  auto sword = std::make_shared<Equip>(&f.swordBase, std::vector<const Affix*>{&f.affix});
  sword->favorite = true;
  f.taro->equipDict[Bodypart::right] = sword;

  f.icon.Init(sword);
  EXPECT_EQ(f.icon.bg->GetSprite(), (engine::SpriteRef{"bgs", 1}));  // Magic
  EXPECT_EQ(f.icon.image->GetSprite(), (engine::SpriteRef{"equips", 1}));
  EXPECT_EQ(f.icon.equipNameTxt->Text(), "<#90ee90>鉄の剣");
  EXPECT_EQ(f.icon.eqPlayer, f.taro);
  EXPECT_TRUE(f.Shown(f.icon.equippedPlayer));
  EXPECT_EQ(f.icon.equippedPlayer->Text(), "E:太郎");
  EXPECT_TRUE(f.icon.star->ActiveSelf());
  EXPECT_FALSE(f.Shown(f.icon.num));

  // Puts the frame back to entry 0, the one used for Normal items, without another Init.
  f.icon.ResetBG();
  EXPECT_EQ(f.icon.bg->GetSprite(), (engine::SpriteRef{"bgs", 0}));
}

TEST(ItemIconTest, TheWearerFollowsTheRosterEachTimeTheIconIsFilled) {
  IconFixture f;
  auto sword = std::make_shared<Equip>(&f.swordBase);
  f.icon.Init(sword);
  EXPECT_EQ(f.icon.eqPlayer, nullptr);
  EXPECT_FALSE(f.Shown(f.icon.equippedPlayer));
  EXPECT_FALSE(f.icon.star->ActiveSelf());

  f.taro->equipDict[Bodypart::right] = sword;
  // Wearing the sword changes the player and not the item, so the icon notices it only when it is
  // filled again.
  f.icon.Init(sword);
  EXPECT_TRUE(f.Shown(f.icon.equippedPlayer));
  EXPECT_EQ(f.icon.equippedPlayer->Text(), "E:太郎");

  // Taken off again: a refill must not keep the old wearer.
  f.taro->equipDict.clear();
  f.icon.Init(sword);
  EXPECT_FALSE(f.Shown(f.icon.equippedPlayer));
  // The roster can be passed in; none means nobody wears anything.
  f.taro->equipDict[Bodypart::right] = sword;
  // Passing null is not the same as leaving the argument out: the default roster would find the
  // player, who is wearing the sword at this point.
  f.icon.Init(sword, nullptr);
  EXPECT_FALSE(f.Shown(f.icon.equippedPlayer));
}

TEST(ItemIconTest, MaterialsShowTheirCountOnlyAboveZero) {
  IconFixture f;
  // The same icon showed a worn favourite before: none of that may stay.
  auto sword = std::make_shared<Equip>(&f.swordBase);
  sword->favorite = true;
  f.taro->equipDict[Bodypart::right] = sword;
  f.icon.Init(sword);
  // Goes from a worn favourite to a material, so Init has to clear the wearer and star and show
  // the count, 12.
  f.icon.Init(std::make_shared<Ingredient>(&f.woodBase, 12));
  EXPECT_EQ(f.icon.eqPlayer, nullptr);
  EXPECT_EQ(f.icon.bg->GetSprite(), (engine::SpriteRef{"bgs", 2}));  // grade 3 is Rare
  EXPECT_EQ(f.icon.image->GetSprite(), (engine::SpriteRef{"ingredients", 1}));
  EXPECT_EQ(f.icon.equipNameTxt->Text(), "<#d8bfd8>木材");
  EXPECT_TRUE(f.Shown(f.icon.num));
  EXPECT_EQ(f.icon.num->Text(), "12");
  EXPECT_FALSE(f.Shown(f.icon.equippedPlayer));
  EXPECT_FALSE(f.icon.star->ActiveSelf());

  // The count was visible a moment ago, so a stack of zero has to hide it again and not just leave
  // it alone.
  f.icon.Init(std::make_shared<Ingredient>(&f.woodBase, 0));
  EXPECT_FALSE(f.Shown(f.icon.num));
}

TEST(ItemIconTest, ATemplateWithOnlyTheSpriteStillDrawsIt) {
  IconFixture f;
  engine::GameObject& bare = f.scene.CreateObject("gatherPreview");
  ItemIcon& icon = bare.AddComponent<ItemIcon>();
  // The sprite is the one part that is set, so Init must skip the missing labels, frame and star.
  icon.image = &bare.AddComponent<engine::Image>();
  auto sword = std::make_shared<Equip>(&f.swordBase);
  // The sword is worn, so Init has a wearer to report but no label to write it to.
  f.taro->equipDict[Bodypart::right] = sword;
  icon.Init(sword);
  EXPECT_EQ(icon.image->GetSprite(), (engine::SpriteRef{"equips", 1}));
  icon.Init(std::make_shared<Ingredient>(&f.woodBase, 3));
  EXPECT_EQ(icon.image->GetSprite(), (engine::SpriteRef{"ingredients", 1}));
  // There is no frame to reset. The check is simply that the call returns without touching the
  // missing part.
  icon.ResetBG();
}

TEST(ItemIconTest, AnUnknownCategoryDrawsTheFirstEquipmentSprite) {
  IconFixture f;
  // No sprite belongs to this category, so the icon shows entry 0 instead of the axe's entry 1 and
  // is not left blank.
  f.swordBase.category = Item::Category::unknown;
  f.icon.Init(std::make_shared<Equip>(&f.swordBase));
  EXPECT_EQ(f.icon.image->GetSprite(), (engine::SpriteRef{"equips", 0}));
}

}  // namespace
}  // namespace tabiji
