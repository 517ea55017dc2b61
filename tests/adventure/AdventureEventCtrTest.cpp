/*
 * Plays adventure events in a started game and checks, at chosen moments, the panel, picture,
 * caption, sounds, log and party HP. The fixture builds the event screen and hands the controller
 * its log, party and overlay. Tests then run Do() as a routine: Play runs it to its end and
 * returns the time taken, while Start followed by RunTo stops at moments counted from start_.
 * RunTo only goes forward, so the checks in a test stand in rising time order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/AdventureEventCtr.h"
#include "adventure/AdventureSupport.h"
#include "adventure/TrapEvent.h"
#include "adventure/TreasureEvent.h"
#include "battle/BattleWatch.h"
#include "characters/Player.h"
#include "engine/AudioPlayer.h"
#include "engine/Random.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "support/GameFixture.h"
#include "ui/ImageMgr.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

// The event panel of the run's screen in the shipped game, with the walking
// background beside it, playing for a party of two. Frames of 10 ms keep the
// timings within a few hundredths of a second.
class AdventureEventCtrTest : public ::testing::Test {
 protected:
  static constexpr float FRAME = 0.002f;

  AdventureEventCtrTest() {
    game_.RunFrames(1);
    engine::GameObject& run = game_.Scene().CreateObject("run");
    scene::Panel(run, "bg", {390, 400});
    overlay_ = &scene::Picture(run, "bgImgOverray", {390, 400});
    ctr_ = &BuildAdventureEvents(run);
    log_ = game_.Find("Canvas/BattleWatch").GetComponent<BattleWatch>()->logCtr.Get();
    party_ = {std::make_shared<Player>(Attribute(0, 3, 5, 4, 2), 1, "アキ"),
              std::make_shared<Player>(Attribute(0, 9, 5, 1, 1), 2, "ミナ")};
    // With 100 HP each, a damage percentage equals the points lost: a 35 percent bomb leaves 65.
    for (auto& p : party_) p->SetCurrentHP(100);
    ctr_->Init(log_, party_, overlay_);
  }

  // Plays `events` and returns how long it took, in game time.
  double Play(std::vector<std::shared_ptr<AdventureEvent>> events) {
    const double start = game_.Scene().GetTime().time;
    auto handle = ctr_->StartRoutine(ctr_->Do(std::move(events)));
    while (handle.IsRunning()) {
      game_.RunFrames(1, FRAME);
      // Gives up after 60 s of game time, so a routine that does not end fails the timing check
      // instead of hanging the test.
      if (game_.Scene().GetTime().time - start > 60) break;
    }
    return game_.Scene().GetTime().time - start;
  }

  // Starts the routine; RunTo then plays it up to a moment from its start.
  engine::RoutineHandle Start(std::vector<std::shared_ptr<AdventureEvent>> events) {
    // Taken before the routine starts, so the seconds given to RunTo include the walk ahead of the
    // first event. A second Start moves the origin.
    start_ = game_.Scene().GetTime().time;
    return ctr_->StartRoutine(ctr_->Do(std::move(events)));
  }
  // Runs whole frames until the moment is reached, so it may overshoot by up to one frame; a
  // moment already past runs none.
  void RunTo(double seconds) {
    while (game_.Scene().GetTime().time - start_ < seconds) game_.RunFrames(1, FRAME);
  }

  std::vector<std::string> Lines() const { return test::LogLines(*log_); }
  engine::GameObject& Panel() { return ctr_->eventParentPanel->GetGameObject(); }
  // An object waiting to be destroyed can still be found by name, so it is counted as gone here.
  engine::GameObject* Caption() {
    engine::GameObject* c = Panel().Find("resultTxt");
    return c != nullptr && !c->IsDestroyPending() ? c : nullptr;
  }
  // The requests pile up over the whole test, so a count covers earlier rounds too.
  size_t Played(const std::string& clip) {
    size_t n = 0;
    for (const auto& r : game_.Audio().Player("SE")->Requests()) n += r.clipId == clip ? 1 : 0;
    return n;
  }

  test::GameFixture game_;
  engine::Image* overlay_ = nullptr;
  AdventureEventCtr* ctr_ = nullptr;
  std::vector<std::shared_ptr<Player>> party_;
  BattleLogCtr* log_ = nullptr;
  double start_ = 0;
};

TEST_F(AdventureEventCtrTest, AWaveWithoutEventsStillWalksOn) {
  EXPECT_FALSE(Panel().ActiveSelf());
  EXPECT_NEAR(Play({}), 0.8, 0.02);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(overlay_->GetComponent<engine::RectTransform>()->LocalScale(), engine::Vec3::One());
}

// The walk is paid once: 0.8 + 3 * 2.4 = 8.0 s. Each chest logs a find line and a result line,
// hence six, whether or not it opens.
TEST_F(AdventureEventCtrTest, EachEventTakesTwoPointFourSeconds) {
  auto chest = [&] { return std::make_shared<TreasureEvent>(1, 1, party_, false); };
  EXPECT_NEAR(Play({chest(), chest(), chest()}), 0.8 + 3 * 2.4, 0.08);
  EXPECT_EQ(Lines().size(), 6u);
}

TEST_F(AdventureEventCtrTest, AFailedTrapShowsItsPictureCaptionAndEffectAndHurtsTheParty) {
  engine::RandomScript script;
  // The draw of 1.0 fails the attempt. The integers are used in order: difficulty 999, index 3
  // among the four kinds of HELL (the bomb), then 35 percent damage, which lies within the bomb's
  // 30 to 39.
  script.Values({1.0f}).Ints({999, 3, 35});
  auto trap = std::make_shared<TrapEvent>(1, 1000, Place::EventType::HELL, party_);
  ASSERT_EQ(trap->kind, TrapEvent::Kind::BOMB);
  const ImageMgr& images = *ImageMgr::Instance();

  // Walked on and waited: the picture fades in and the attempt is logged.
  auto handle = Start({trap});
  RunTo(0.85);
  EXPECT_TRUE(Panel().ActiveSelf());
  EXPECT_EQ(ctr_->eventImg->GetSprite(), images.EventSprite(7));
  EXPECT_EQ(Lines(), std::vector<std::string>{"バクダンのワナを発見 (必要解錠力:999)"});
  EXPECT_EQ(party_[0]->CurrentHP(), 100);
  EXPECT_EQ(Caption(), nullptr);
  EXPECT_EQ(Played(SoundMgr::Instance()->walking2), 2u);

  // The result: caption, sound, effect, the second line and the damage.
  RunTo(1.55);
  ASSERT_NE(Caption(), nullptr);
  EXPECT_EQ(Caption()->GetComponent<engine::Label>()->Text(), "FAILED");
  EXPECT_EQ(Played(SoundMgr::Instance()->eventFailed), 1u);
  EXPECT_NE(Panel().Find("EventResult3"), nullptr);
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[1], trap->resultMsg);
  EXPECT_EQ(party_[0]->CurrentHP(), 65);
  EXPECT_EQ(party_[1]->CurrentHP(), 65);
  // A trap keeps its picture after the result, unlike an opened chest.
  EXPECT_EQ(ctr_->eventImg->GetSprite(), images.EventSprite(7));

  // The caption goes 0.8 s after it came, the whole event ends at 3.2 s, and
  // the effect lasts its 2 s beyond.
  RunTo(2.25);
  ASSERT_NE(Caption(), nullptr);
  EXPECT_NEAR(Caption()->GetComponent<engine::RectTransform>()->LocalPosition().y, 15.0f, 0.01f);
  RunTo(2.35);
  EXPECT_EQ(Caption(), nullptr);
  RunTo(3.15);
  EXPECT_TRUE(handle.IsRunning());
  RunTo(3.25);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(ctr_->eventParentPanel->Alpha(), 0.0f);
  EXPECT_EQ(overlay_->GetComponent<engine::RectTransform>()->LocalScale(), engine::Vec3::One());
  // The effect outlives the routine. It came with the caption at about 1.5 s, so its 2 s end near
  // 3.5 s: still there at 3.25, gone at 3.6.
  EXPECT_NE(Panel().Find("EventResult3"), nullptr);
  RunTo(3.6);
  EXPECT_EQ(Panel().Find("EventResult3"), nullptr);
}

// Both rounds use the same panel, so each plays to 3.3 s, past the event's end at 3.2 s, before
// the next one starts. The picture goes from 0 to 2 for an ordinary chest and from 1 to 3 for a
// rare one.
TEST_F(AdventureEventCtrTest, AnOpenedChestSwitchesToItsOpenedPictureAndSaysSuccess) {
  const ImageMgr& images = *ImageMgr::Instance();
  for (bool rare : {false, true}) {
    auto chest = std::make_shared<TreasureEvent>(1, 1, party_, rare);
    engine::RandomScript script;
    script.Values({0.0f});
    Start({chest});
    RunTo(0.85);
    EXPECT_EQ(ctr_->eventImg->GetSprite(), images.EventSprite(rare ? 1 : 0));
    RunTo(1.55);
    ASSERT_NE(Caption(), nullptr);
    EXPECT_EQ(Caption()->GetComponent<engine::Label>()->Text(), "SUCCESS");
    EXPECT_EQ(ctr_->eventImg->GetSprite(), images.EventSprite(rare ? 3 : 2));
    EXPECT_EQ(Panel().Find("EventResult0"), nullptr);
    EXPECT_TRUE(chest->isSuccess);
    RunTo(3.3);
  }
  EXPECT_EQ(Played(SoundMgr::Instance()->eventSuccess), 2u);
}

TEST_F(AdventureEventCtrTest, AChestThatStaysShutKeepsItsPicture) {
  auto chest = std::make_shared<TreasureEvent>(1, 1, party_, true);
  // A level 1 chest draws difficulty 0, which even a draw of 1.0 beats. At 1000 the chance drops
  // to its 30 percent floor and the draw fails.
  chest->trapDifficulty = 1000;
  engine::RandomScript script;
  script.Values({1.0f});
  Start({chest});
  RunTo(1.6);
  EXPECT_FALSE(chest->isSuccess);
  EXPECT_EQ(ctr_->eventImg->GetSprite(), ImageMgr::Instance()->EventSprite(1));
  EXPECT_EQ(party_[0]->CurrentHP(), 100);
  EXPECT_EQ(party_[1]->CurrentHP(), 100);
}

// Counts frames instead of game time, because the time scale is what is tested: 500 * 0.002 s * 3
// = 3.0 s is short of the 3.2 s end, and 50 more frames reach 3.3 s.
TEST_F(AdventureEventCtrTest, TheBattleSpeedGovernsTheEvents) {
  game_.Scene().SetTimeScale(3.0f);
  auto chest = std::make_shared<TreasureEvent>(1, 1, party_, false);
  auto handle = Start({chest});
  game_.RunFrames(500, FRAME);  // 3 s of game time
  EXPECT_TRUE(handle.IsRunning());
  game_.RunFrames(50, FRAME);
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace tabiji
