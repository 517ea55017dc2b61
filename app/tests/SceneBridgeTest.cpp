/*
 * Checks the layer that mirrors engine objects and their widgets as QObjects for QML. Changes flow
 * out in steps: the game alters the scene, Frame() ticks it, and Sync() then updates the child
 * lists and raises one signal for each property that differs. Input flows the other way, from a
 * state object's methods straight into the engine widget, with a sync following from the event
 * loop. Destroyed objects first read as gone and are deleted later, so the tests hold them in
 * QPointers.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <stdexcept>

#include "SignalCounter.h"
#include "bridge/SceneBridge.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Wobble.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {
namespace {

// Runs what deleteLater() queued, as the event loop would between frames.
void RunDeferredDeletes() {
  // A null receiver means the events of every object, and the type leaves other queued events
  // where they are.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Joins the names in list order, as in "c,a,d", so one comparison checks both which objects are
// there and their order.
std::string Names(SceneObjectList* list) {
  std::string names;
  for (SceneObject* o : list->Items())
    names += (names.empty() ? "" : ",") + o->Name().toStdString();
  return names;
}

class SceneBridgeTest : public testing::Test {
 protected:
  // The panel is filled before the bridge is made, so these tests start from a scene that already
  // has content. Each label's text is its object's name.
  SceneBridgeTest() {
    engine::GameObject& panel = scene_.CreateObject("panel");
    for (const char* name : {"a", "b", "c"}) {
      panel.CreateChild(name).AddComponent<engine::Label>().SetText(name);
    }
    bridge_ = std::make_unique<SceneBridge>(scene_, sprites_);
  }

  // The path must name an object that exists, as the result of find() is used unchecked.
  LabelState* LabelOf(const char* path) { return bridge_->find(path)->Label(); }
  // The order matters: syncing after the tick lets the bridge see what the tick itself changed or
  // removed.
  void Frame() {
    scene_.Tick(1.0f / 30.0f);
    bridge_->Sync();
  }

  engine::Scene scene_;
  tabiji::SpriteMap sprites_;
  // Declared last and so destroyed first, while the scene and the sprite map it was given still
  // exist.
  std::unique_ptr<SceneBridge> bridge_;
};

TEST_F(SceneBridgeTest, FindsObjectsByPathAndReadsTheirWidgets) {
  SceneObject* b = bridge_->find("panel/b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Name(), "b");
  EXPECT_EQ(b->path(), "panel/b");
  ASSERT_NE(b->Label(), nullptr);
  EXPECT_EQ(b->Label()->Text(), "b");
  EXPECT_EQ(b->Image(), nullptr);
  EXPECT_EQ(bridge_->find("panel/nothing"), nullptr);
  // One QObject per scene object, however it is reached.
  EXPECT_EQ(bridge_->find("panel")->find("b"), b);
  EXPECT_EQ(bridge_->find("panel")->Children()->at(1), b);
}

TEST_F(SceneBridgeTest, LabelsCarryTheirTextAsStyledText) {
  auto* label = scene_.Find("panel/a")->GetComponent<engine::Label>();
  label->SetText("<color=#ff0000>赤</color> & <b>太字</b>");
  Frame();
  LabelState* state = LabelOf("panel/a");
  EXPECT_EQ(state->Text(), "<color=#ff0000>赤</color> & <b>太字</b>") << "as the game wrote it";
  // Holding this copy keeps its buffer alive, so the pointer check below can tell the cached
  // string from an equal one converted again, which could not land at the same address.
  const QString styled = state->StyledText();
  EXPECT_TRUE(styled.contains("<font color=\"#ff0000\">赤</font>")) << styled.toStdString();
  EXPECT_TRUE(styled.contains("&amp;")) << "game text is escaped";
  EXPECT_TRUE(styled.contains("<b>太字</b>"));
  // Read again with the text unchanged: the same string, not converted anew.
  EXPECT_EQ(state->StyledText().constData(), styled.constData());

  // The sprite tag comes first here, so it turns into its glyph in place and nothing is split off.
  label->SetText("<sprite=1>を10個入手");
  Frame();
  EXPECT_EQ(state->StyledText(), "💎を10個入手");
  EXPECT_EQ(state->StyledLead(), state->StyledText()) << "no sprite at the end";
  EXPECT_EQ(state->TrailingSprite(), "");

  // A count that ends with a sprite gives the text before it and the sprite apart.
  label->SetText("<b>1200</b><sprite=0>");
  Frame();
  EXPECT_EQ(state->StyledText(), "<b>1200</b>💰");
  EXPECT_EQ(state->StyledLead(), "<b>1200</b>");
  EXPECT_EQ(state->TrailingSprite(), "💰");
}

TEST_F(SceneBridgeTest, OnlyChangedWidgetsSignal) {
  SignalCounter changes;
  for (const char* path : {"panel/a", "panel/b", "panel/c"}) {
    changes.Watch(path, LabelOf(path), &WidgetState::changed);
  }

  Frame();
  EXPECT_EQ(changes.Counts(), "panel/a=0 panel/b=0 panel/c=0") << "an idle frame is silent";

  auto* label = scene_.Find("panel/b")->GetComponent<engine::Label>();
  label->SetText("一");
  label->SetText("二");  // two changes in one frame: one signal
  scene_.Find("panel/c")->GetComponent<engine::Label>()->SetText("c");  // no change at all
  Frame();
  EXPECT_EQ(changes.Counts(), "panel/a=0 panel/b=1 panel/c=0");
  EXPECT_EQ(LabelOf("panel/b")->Text(), "二");

  // Clearing sets the counts to zero but keeps the watches. The idle frame after it shows that a
  // change is reported once and not again at the next sync.
  changes.Clear();
  Frame();
  EXPECT_EQ(changes.Counts(), "panel/a=0 panel/b=0 panel/c=0");
}

// Each property raises its own signal, only when what it reads changed: a moving
// rect does not make QML re-read its size, a recoloured label not its text.
TEST_F(SceneBridgeTest, EachPropertySignalsOnlyItsOwnChange) {
  auto& rect = scene_.Find("panel/a")->AddComponent<engine::RectTransform>();
  auto* label = scene_.Find("panel/a")->GetComponent<engine::Label>();
  // The rect was added after the bridge was made; this sync also settles the changes so far, so
  // they are not counted below.
  Frame();
  SceneObject* a = bridge_->find("panel/a");
  SignalCounter heard;
  heard.Watch("position", a->Rect(), &RectTransformState::positionChanged);
  heard.Watch("size", a->Rect(), &RectTransformState::sizeChanged);
  heard.Watch("rect", a->Rect(), &WidgetState::changed);
  heard.Watch("text", a->Label(), &LabelState::textChanged);
  heard.Watch("styledText", a->Label(), &LabelState::styledTextChanged);
  heard.Watch("color", a->Label(), &LabelState::colorChanged);

  rect.SetLocalPosition({10, 20, 0});
  label->SetColor(engine::Color::Black());
  Frame();
  // Counts() lists the names sorted, not in the order they were watched. The rect's general signal
  // comes once along with the one for its position.
  EXPECT_EQ(heard.Counts(), "color=1 position=1 rect=1 size=0 styledText=0 text=0");

  heard.Clear();
  label->SetText("あ");
  Frame();
  EXPECT_EQ(heard.Counts(), "color=0 position=0 rect=0 size=0 styledText=1 text=1");
}

TEST_F(SceneBridgeTest, WidgetsOfObjectsQmlNeverAskedForCostNothing) {
  // Reaching the object bridges it, which must happen before the baseline is counted.
  bridge_->find("panel/a");
  const int bridged = bridge_->BridgedObjectCount();
  engine::GameObject& hidden = scene_.CreateObject("hidden");
  for (int i = 0; i < 100; ++i) {
    hidden.CreateChild("row" + std::to_string(i)).AddComponent<engine::Label>().SetText("x");
  }
  Frame();
  // Only the new top-level object is bridged (the roots list holds it), not its rows.
  EXPECT_EQ(bridge_->BridgedObjectCount(), bridged + 1);
}

TEST_F(SceneBridgeTest, ActivityAndNamesFollowTheObject) {
  SceneObject* a = bridge_->find("panel/a");
  QSignalSpy active(a, &SceneObject::activeChanged);
  QSignalSpy name(a, &SceneObject::nameChanged);
  engine::GameObject* object = scene_.Find("panel/a");

  // The sync compares with the state at the last sync, so a change undone in between leaves no
  // trace.
  object->SetActive(false);
  object->SetActive(true);
  Frame();
  EXPECT_EQ(active.count(), 0) << "off and on again within a frame is no change";

  object->SetActive(false);
  object->SetName("a2");
  Frame();
  EXPECT_EQ(active.count(), 1);
  EXPECT_FALSE(a->Active());
  EXPECT_EQ(name.count(), 1);
  EXPECT_EQ(a->Name(), "a2");
}

TEST_F(SceneBridgeTest, ChildrenListFollowsCreationDestructionAndOrder) {
  SceneObjectList* children = bridge_->find("panel")->Children();
  SceneObject* a = children->at(0);
  SceneObject* c = children->at(2);
  engine::GameObject& panel = *scene_.Find("panel");

  // Step by step the order goes from a,b,c to a,b,c,d, then c,a,b,d once c is first, and c,a,d
  // without b.
  panel.CreateChild("d");
  scene_.Find("panel/c")->SetAsFirstSibling();
  scene_.Destroy(*scene_.Find("panel/b"));
  EXPECT_EQ(Names(children), "a,b,c") << "nothing moves before the sync";
  Frame();

  EXPECT_EQ(Names(children), "c,a,d");
  EXPECT_EQ(children->at(0), c) << "objects that stay keep their QObject";
  EXPECT_EQ(children->at(1), a);
}

TEST_F(SceneBridgeTest, DestroyedObjectReadsAsGoneAndIsDeleted) {
  // A QPointer turns null when its object is deleted, so the test can tell "gone but still there"
  // from "deleted" without touching freed memory.
  QPointer<SceneObject> b = bridge_->find("panel/b");
  QPointer<LabelState> label = b->Label();
  QSignalSpy alive(b.data(), &SceneObject::aliveChanged);
  QSignalSpy changed(label.data(), &WidgetState::changed);

  scene_.Destroy(*scene_.Find("panel/b"));
  Frame();

  EXPECT_EQ(alive.count(), 1);
  ASSERT_FALSE(b.isNull()) << "deleted only once QML has seen it go";
  EXPECT_FALSE(b->Alive());
  EXPECT_FALSE(b->Active()) << "a view left on it draws nothing";
  EXPECT_EQ(b->Object(), nullptr);
  EXPECT_EQ(b->path(), "");
  EXPECT_FALSE(label->Alive());
  EXPECT_EQ(label->Text(), "") << "a gone widget reads as defaults";
  EXPECT_EQ(changed.count(), 1);

  // Frame() runs no event loop, so the deletion queued by the sync waits until this call.
  RunDeferredDeletes();
  EXPECT_TRUE(b.isNull());
  EXPECT_TRUE(label.isNull());
  Frame();  // nothing left that points at the freed object
  EXPECT_EQ(Names(bridge_->find("panel")->Children()), "a,c");
}

TEST_F(SceneBridgeTest, ComponentAddedLaterGetsItsState) {
  SceneObject* a = bridge_->find("panel/a");
  QSignalSpy widgets(a, &SceneObject::widgetsChanged);
  auto& image = scene_.Find("panel/a")->AddComponent<engine::Image>();
  Frame();
  EXPECT_EQ(widgets.count(), 1);
  ASSERT_NE(a->Image(), nullptr);
  // StateOf() goes from the engine component to the same state that the object hands out.
  EXPECT_EQ(bridge_->StateOf(image), a->Image());

  scene_.Destroy(image);
  Frame();
  EXPECT_EQ(a->Image(), nullptr);
  EXPECT_EQ(bridge_->StateOf(image), nullptr);
  EXPECT_NE(a->Label(), nullptr) << "the other widgets stay";
}

TEST_F(SceneBridgeTest, WobbleCarriesItsSpeed) {
  SceneObject* a = bridge_->find("panel/a");
  auto& wobble = scene_.Find("panel/a")->AddComponent<engine::Wobble>();
  wobble.SetSpeed(0.05f);
  Frame();
  ASSERT_NE(a->Wobble(), nullptr);
  // 0.05 has no exact float value, so the comparison is made in float and with a small tolerance.
  EXPECT_FLOAT_EQ(static_cast<float>(a->Wobble()->Speed()), 0.05f);
  // Attached after the first sync, so the count covers the second speed alone.
  QSignalSpy changed(a->Wobble(), &WidgetState::changed);
  wobble.SetSpeed(0.09f);
  Frame();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(a->Wobble()->Speed()), 0.09f);
}

TEST_F(SceneBridgeTest, ImageResolvesItsSpriteThroughTheMap) {
  tabiji::SpriteMap sprites = tabiji::SpriteMap::Parse(
      R"({"lists": {"jobs": [{"emoji": "🗡️", "background": "#3a3a5a", "label": "剣士"}],
                     "bgs": [{"emoji": "", "color": "#ff6347"}]}})",
      "test");
  // A second bridge over the same scene, as a bridge takes its sprites from the map it was built
  // with.
  SceneBridge bridge(scene_, sprites);
  engine::GameObject& icon = scene_.CreateObject("icon");
  auto& image = icon.AddComponent<engine::Image>();
  // A sprite is named by its list and its index from 0, which SpriteId() gives as "jobs/0".
  image.SetSprite({"jobs", 0});
  ImageState* state = bridge.find("icon")->Image();

  EXPECT_TRUE(state->HasSprite());
  EXPECT_EQ(state->SpriteId(), "jobs/0");
  EXPECT_EQ(state->Emoji(), "🗡") << "without the presentation selector the emoji face lacks";
  EXPECT_EQ(state->SpriteBackground(), QColor("#3a3a5a"));
  EXPECT_EQ(state->SpriteLabel(), "剣士");
  EXPECT_FALSE(state->HasSpriteColor());

  // No Frame() follows: the state reads through to the widget, so a new sprite shows at once,
  // before any sync.
  image.SetSprite({"bgs", 0});
  EXPECT_EQ(state->Emoji(), "");
  EXPECT_EQ(state->SpriteColor(), QColor("#ff6347"));

  image.SetSprite({"jobs", 7});  // beyond the list: drawn as a plain rectangle
  EXPECT_FALSE(state->HasSprite());
  // The entry in the map keeps the presentation selector that Emoji() drops, so the two strings
  // differ though they look alike.
  EXPECT_EQ(bridge.sprite("jobs", 0).value("emoji").toString(), "🗡️");
  EXPECT_FALSE(bridge.sprite("nope", 0).value("found").toBool());
}

// Adds a form with one widget of each kind that takes input. Listeners on the engine side record
// what arrives, so the tests check that the game heard the input and not just that the state
// object changed.
class SceneBridgeInputTest : public SceneBridgeTest {
 protected:
  // The bridge exists by now, so the form is also a case of objects added later; the tests find it
  // without a sync in between.
  SceneBridgeInputTest() {
    engine::GameObject& form = scene_.CreateObject("form");
    button_ = &form.CreateChild("button").AddComponent<engine::Button>();
    button_->onClick.AddListener([this] { ++clicks_; });
    button_->onPointerDown.AddListener([this] { pointer_ += "down "; });
    button_->onPointerUp.AddListener([this] { pointer_ += "up "; });
    button_->onPointerExit.AddListener([this] { pointer_ += "exit "; });
    group_ = &form.AddComponent<engine::ToggleGroup>();
    for (const char* name : {"tab0", "tab1"}) {
      auto& toggle = form.CreateChild(name).AddComponent<engine::Toggle>();
      toggle.SetGroup(group_);
    }
    slider_ = &form.CreateChild("slider").AddComponent<engine::Slider>();
    slider_->SetMaxValue(10.0f);
    slider_->SetWholeNumbers(true);
    slider_->onReleased.AddListener([this](float v) { released_ = v; });
    dropdown_ = &form.CreateChild("dropdown").AddComponent<engine::Dropdown>();
    dropdown_->SetOptions({"日本語", "English"});
  }

  SceneObject* Find(const char* path) { return bridge_->find(path); }

  // The scene owns these widgets. A pointer is of no use once a test has destroyed its object.
  engine::Button* button_;
  engine::ToggleGroup* group_;
  engine::Slider* slider_;
  engine::Dropdown* dropdown_;
  int clicks_ = 0;
  std::string pointer_;
  // A negative start tells "not released yet" from a release at 0.
  float released_ = -1.0f;
};

TEST_F(SceneBridgeInputTest, TapAndPointerReachTheButton) {
  ButtonState* button = Find("form/button")->Button();
  // The calls reach the listeners directly and in this order; no Frame() is needed for input.
  button->pointerDown();
  button->pointerExit();
  button->pointerUp();
  button->click();
  EXPECT_EQ(pointer_, "down exit up ");
  EXPECT_EQ(clicks_, 1);

  button_->SetInteractable(false);
  button->click();
  EXPECT_EQ(clicks_, 1) << "the button, not the view, refuses a tap";
}

TEST_F(SceneBridgeInputTest, ToggleSliderAndDropdownTakeInput) {
  ToggleState* tab0 = Find("form/tab0")->Toggle();
  ToggleState* tab1 = Find("form/tab1")->Toggle();
  tab0->tap();
  // Turning on the second tab makes the group turn off the first.
  tab1->tap();
  EXPECT_FALSE(tab0->IsOn()) << "the group keeps one tab on";
  EXPECT_TRUE(tab1->IsOn());
  EXPECT_TRUE(tab1->InGroup());

  SliderState* slider = Find("form/slider")->Slider();
  slider->pointerDown();
  slider->drag(6.6);
  // 42 is past the maximum of 10, so the slider settles on 10, which release() then reports to the
  // game.
  slider->drag(42.0);
  EXPECT_EQ(slider->Value(), 10.0) << "clamped by the slider";
  slider->release();
  EXPECT_EQ(released_, 10.0f);
  EXPECT_FALSE(slider->Pressed());

  DropdownState* dropdown = Find("form/dropdown")->Dropdown();
  // Options count from 0, so 1 picks "English".
  dropdown->pick(1);
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(dropdown->CaptionText(), "English");
  EXPECT_EQ(dropdown->Options(), (QStringList{"日本語", "English"}));
}

TEST_F(SceneBridgeInputTest, InputSyncsSoonAfter) {
  SceneObject* form = Find("form");
  SceneObjectList* children = form->Children();
  // The handler changes the scene in the middle of a click, the case where a sync on the spot
  // would alter lists while QML is still in the call.
  button_->onClick.AddListener([this] { scene_.Find("form")->CreateChild("toast"); });
  QSignalSpy synced(bridge_.get(), &SceneBridge::synced);

  Find("form/button")->Button()->click();
  EXPECT_EQ(synced.count(), 0) << "not inside the handler that called";
  // Runs the sync that the click queued; it comes from the event loop, without a tick of the
  // scene.
  QCoreApplication::processEvents();
  EXPECT_EQ(synced.count(), 1);
  // Six are the button, two tabs, slider and dropdown made by the fixture, and the toast.
  EXPECT_EQ(children->Count(), 6);
}

TEST_F(SceneBridgeInputTest, GameCodeThatThrowsOnATapIsLogged) {
  // Runs after the fixture's own listener, which is why the click is still counted. The exception
  // has to stop in the bridge, as Qt does not support exceptions passing through its event
  // handling.
  button_->onClick.AddListener([] { throw std::runtime_error("boom"); });
  engine::LogCapture log;
  Find("form/button")->Button()->click();
  EXPECT_TRUE(log.Contains("Click failed: boom"));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(SceneBridgeInputTest, InputOnAGoneWidgetDoesNothing) {
  QPointer<ButtonState> button = Find("form/button")->Button();
  scene_.Destroy(*scene_.Find("form/button"));
  // Marks the state as gone but does not delete it, so the calls below reach a live QObject whose
  // widget no longer exists.
  Frame();
  ASSERT_FALSE(button.isNull());
  button->click();
  button->pointerDown();
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(pointer_, "");
}

}  // namespace
}  // namespace tabiji::app
