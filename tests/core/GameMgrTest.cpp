/*
 * Runs GameMgr inside a whole game fixture and checks spending, recorded clears and the stones
 * paid for rewarded videos. Results are compared both in memory and in the save store, since the
 * two can differ when a write fails. Time moves only through RunFrames and RunSeconds, so the
 * tests can look just before and just after a delayed payment.
 */
#include <gtest/gtest.h>

#include "core/AppSettings.h"
#include "core/GameMgr.h"
#include "engine/Log.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/Button.h"
#include "save/SaveMgr.h"
#include "support/FailingStore.h"
#include "support/GameFixture.h"

namespace tabiji {
namespace {

class GameMgrTest : public ::testing::Test {
 protected:
  // The first frame has to run before the instance is fetched and used.
  void SetUp() override {
    game_.RunFrames(1);
    gm_ = GameMgr::Instance();
  }
  engine::GameObject& ConfirmPanel() { return game_.Find("Canvas/NortifyMgr/confirmPanel"); }
  // A missing entry reads as JSON null, so comparing it with a real value fails without throwing.
  nlohmann::json Saved(std::string_view key) { return game_.Store()->Read(key).value_or(nullptr); }

  test::GameFixture game_;
  GameMgr* gm_ = nullptr;
};

// One short is refused and takes nothing; the exact amount is accepted and leaves zero.
TEST_F(GameMgrTest, SpendingNeedsEnough) {
  gm_->stone = 10;
  EXPECT_FALSE(gm_->UseStone(11));
  EXPECT_EQ(gm_->stone, 10);
  EXPECT_TRUE(gm_->UseStone(10));
  EXPECT_EQ(gm_->stone, 0);
  gm_->money = 5;
  EXPECT_FALSE(gm_->UseMoney(6));
  EXPECT_TRUE(gm_->UseMoney(5));
  EXPECT_EQ(gm_->money, 0);
}

TEST_F(GameMgrTest, ClearsAreRecordedOnceAndTheFirstRankFinaleAsksForAReview) {
  EXPECT_TRUE(gm_->Clear(5, 1));
  EXPECT_EQ(Saved(SaveMgr::CLEARED), nlohmann::json::parse("[[5,[1]]]"));
  EXPECT_TRUE(ConfirmPanel().ActiveSelf());
  game_.Tap("Canvas/NortifyMgr/confirmPanel/card/ok");
  EXPECT_FALSE(ConfirmPanel().ActiveSelf());
  EXPECT_EQ(game_.Platform().OpenedURLs(),
            std::vector<std::string>{AppSettings::Current().storePageUrl});

  // With the entry deleted, a repeated save would bring it back, so its absence shows that nothing
  // was written.
  game_.Store()->Delete(SaveMgr::CLEARED);
  EXPECT_FALSE(gm_->Clear(5, 1));  // already recorded: nothing saved, no prompt
  EXPECT_FALSE(game_.Store()->Exists(SaveMgr::CLEARED));
  EXPECT_FALSE(ConfirmPanel().ActiveSelf());

  // The saved list is rebuilt from memory: difficulty 1 returns although its entry was deleted
  // above.
  EXPECT_TRUE(gm_->Clear(5, 2));  // a second difficulty joins the same record
  EXPECT_FALSE(ConfirmPanel().ActiveSelf());
  EXPECT_EQ(Saved(SaveMgr::CLEARED), nlohmann::json::parse("[[5,[1,2]]]"));
  ASSERT_EQ(gm_->cleardDataList.size(), 1u);
}

TEST_F(GameMgrTest, ARewardedVideoGrantsTenStonesHalfASecondLater) {
  gm_->stone = 3;
  ASSERT_TRUE(game_.Ads().IsRewardedVideoLoaded());
  gm_->UserChoseToWatchAd();
  EXPECT_TRUE(game_.Ads().IsShowing());
  game_.Ads().Finish();  // "rewarded", then "closed": the next video is requested
  EXPECT_TRUE(game_.Ads().IsRewardedVideoLoaded());
  game_.RunFrames(14);  // 0.47 s
  EXPECT_EQ(gm_->stone, 3);
  game_.RunFrames(2);
  EXPECT_EQ(gm_->stone, 13);
  EXPECT_EQ(Saved(SaveMgr::STONE), nlohmann::json(13));
  ASSERT_FALSE(game_.Toasts().empty());
  EXPECT_EQ(game_.Toasts()[0], "<sprite=1>を10個入手");
}

// Finish is not called here, so the video has to end by itself; the payment falls between 4.0 and
// 5.7 seconds.
TEST_F(GameMgrTest, TheOfflineVideoPlaysOnRealTime) {
  gm_->stone = 0;
  gm_->UserChoseToWatchAd();
  game_.RunSeconds(4.0f);
  EXPECT_EQ(gm_->stone, 0);
  game_.RunSeconds(1.7f);
  EXPECT_EQ(gm_->stone, 10);
}

TEST_F(GameMgrTest, WatchingWithNoVideoLoadedDoesNothing) {
  game_.Ads().SetNoFill(true);
  gm_->UserChoseToWatchAd();  // the loaded one is shown and used up
  game_.Ads().Finish();       // closed: the new request finds no video
  EXPECT_FALSE(game_.Ads().IsRewardedVideoLoaded());
  // Read before the first video's delayed payment arrives, so the 10 stones expected below are
  // that payment and the second call adds none.
  int32_t before = gm_->stone;
  gm_->UserChoseToWatchAd();
  game_.RunSeconds(6.0f);
  EXPECT_FALSE(game_.Ads().IsShowing());
  EXPECT_EQ(gm_->stone, before + 10);  // only the first video paid
}

}  // namespace
}  // namespace tabiji

namespace tabiji {
namespace {

using FullDiskStore = test::FailingStore;

// The store turns full only after the first frame, so the start itself can save. Thirty frames
// outlast the half-second payment delay: the stones rise in memory while the stored value stays at
// the old amount until a save succeeds.
TEST(GameMgrFullDiskTest, AFailingSaveIsLoggedAndTheGameGoesOn) {
  auto store = std::make_shared<FullDiskStore>();
  test::GameFixture game(store);
  game.RunFrames(1);
  GameMgr& gm = *GameMgr::Instance();
  int32_t before = gm.stone;
  store->full = true;
  engine::LogCapture log;
  gm.UserChoseToWatchAd();
  game.Ads().Finish();
  game.RunFrames(30);
  EXPECT_EQ(gm.stone, before + 10);
  EXPECT_TRUE(log.Contains("database or disk is full"));
  EXPECT_EQ(store->Read(SaveMgr::STONE), nlohmann::json(before));  // the old value stands
  store->full = false;
  game.RunFrames(30);  // the frames go on, and the next save lands
  SaveMgr::Instance()->SaveStone();
  EXPECT_EQ(store->Read(SaveMgr::STONE), nlohmann::json(before + 10));
}

}  // namespace
}  // namespace tabiji
