/*
 * Builds the object tree of a small test screen: a banner and a status strip on top, a tab bar at
 * the bottom, a scrolling list between them and a layer for toasts. The helpers at the top each
 * add a sized rect, a label or an image, and BuildFrame puts the tree together from them.
 * Listeners on the button, the sound toggle and the slider then change other widgets through Ref
 * handles. A tap also makes a toast, whose SelfDestruct routine removes it two seconds later.
 */
#include "DemoScene.h"

#include <string>

#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

namespace tabiji::app {
namespace {

using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The portrait frame the demo is laid out for.
constexpr float WIDTH = 390.0f;

engine::RectTransform& Rect(GameObject& o, Vec2 size) {
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.SetSize(size);
  return rect;
}

// A rect stretched across the parent's width, its top `top` px below the parent's top.
void TopStrip(GameObject& o, float top, float height) {
  // Where the two anchors lie apart, the size is added to the span between them, so a width of 0
  // gives the parent's full width.
  auto& rect = Rect(o, {0.0f, height});
  rect.SetAnchorMin({0.0f, 1.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  // y grows upwards, so a strip further down has a more negative y: top = 50 gives -50.
  rect.SetLocalPosition({0.0f, -top, 0.0f});
}

engine::Label& AddLabel(GameObject& o, std::string text, float size = 14.0f,
                        Alignment alignment = Alignment::Left) {
  auto& label = o.AddComponent<engine::Label>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetAlignment(alignment);
  return label;
}

engine::Image& AddImage(GameObject& o, Color color) {
  auto& image = o.AddComponent<engine::Image>();
  image.SetColor(color);
  return image;
}

GameObject& Row(GameObject& parent, const std::string& name, float height) {
  GameObject& row = parent.CreateChild(name);
  // 390 - 24 = 366 px, the frame's width less the list's padding of 12 px on each side.
  Rect(row, {WIDTH - 24.0f, height});
  return row;
}

// Lives for `seconds` of game time, then destroys its object.
class SelfDestruct : public engine::Component {
 public:
  explicit SelfDestruct(float seconds) : seconds_(seconds) {}

 protected:
  void Start() override { StartRoutine(Run()); }

 private:
  engine::Routine Run() {
    co_await engine::WaitForSeconds{seconds_};
    // Destroying the object is the routine's last step, as seconds_ and the component itself go
    // with it.
    GetScene().Destroy(GetGameObject());
  }
  float seconds_;
};

engine::Template ToastTemplate(int number) {
  // The number is captured by value, so the builder has it whenever the template is instantiated,
  // even after this function has returned.
  return {"toast", [number](GameObject& root) {
            Rect(root, {WIDTH - 40.0f, 40.0f});
            AddImage(root, Color::FromHex("#333344e6").value_or(Color::Black()));
            GameObject& text = root.CreateChild("text");
            text.AddComponent<engine::RectTransform>().SetSize({WIDTH - 60.0f, 40.0f});
            AddLabel(text, "お知らせ " + std::to_string(number), 14.0f, Alignment::Center);
            root.AddComponent<SelfDestruct>(2.0f);
          }};
}

void BuildFrame(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("Demo");

  GameObject& banner = root.CreateChild("banner");
  TopStrip(banner, 0.0f, 50.0f);
  AddImage(banner, Color::FromHex("#20242c").value());
  AddLabel(banner, "広告", 12.0f, Alignment::Center);

  GameObject& status = root.CreateChild("status");
  TopStrip(status, 50.0f, 36.0f);
  AddLabel(status, "💰 12,345   💎 67", 16.0f, Alignment::Right);

  GameObject& panel = root.CreateChild("panel");
  // Stretched on both axes, so the negative height is taken off the parent's: 86 px for the banner
  // (50) and the status strip (36), and 64 px for the menu. A parent 844 px high leaves a panel of
  // 694 px. Changing the height of any of those three means changing these numbers too.
  auto& panelRect = Rect(panel, {0.0f, -86.0f - 64.0f});
  panelRect.SetAnchorMin({0.0f, 0.0f});
  panelRect.SetAnchorMax({1.0f, 1.0f});
  panelRect.SetPivot({0.5f, 1.0f});
  // The pivot is on the top edge, so this puts the panel's top right under the status strip and
  // leaves the 64 px free at the bottom.
  panelRect.SetLocalPosition({0.0f, -86.0f, 0.0f});
  auto& scroll = panel.AddComponent<engine::ScrollView>();

  GameObject& list = panel.CreateChild("list");
  auto& listRect = Rect(list, {0.0f, 0.0f});
  listRect.SetAnchorMin({0.0f, 1.0f});
  listRect.SetAnchorMax({1.0f, 1.0f});
  listRect.SetPivot({0.5f, 1.0f});
  auto& layout = list.AddComponent<engine::LayoutGroup>();
  layout.SetKind(engine::LayoutKind::Vertical);
  layout.SetSpacing({0.0f, 8.0f});
  layout.SetPadding({12.0f, 12.0f, 12.0f, 12.0f});
  scroll.SetContent(&list);

  GameObject& title = Row(list, "title", 32.0f);
  AddLabel(title, "旅路へようこそ", 20.0f);

  GameObject& tapRow = Row(list, "tapCount", 24.0f);
  auto& tapLabel = AddLabel(tapRow, "タップ回数: 0");

  GameObject& button = Row(list, "tapButton", 48.0f);
  AddImage(button, Color::FromHex("#ff9800").value());
  auto& tap = button.AddComponent<engine::Button>();
  GameObject& buttonText = button.CreateChild("text");
  buttonText.AddComponent<engine::RectTransform>().SetSize({WIDTH - 24.0f, 48.0f});
  AddLabel(buttonText, "タップ", 16.0f, Alignment::Center).SetColor(Color::Black());

  GameObject& toasts = root.CreateChild("toasts");
  // The status strip ends at 50 + 36 = 86, so the toasts begin 4 px below it, over the panel's
  // upper part.
  TopStrip(toasts, 90.0f, 0.0f);
  auto& toastLayout = toasts.AddComponent<engine::LayoutGroup>();
  toastLayout.SetSpacing({0.0f, 6.0f});
  toastLayout.SetChildAlignment(Alignment::Top);

  // The handler tests what Get returns before each use, so a label or toast layer that is gone is
  // skipped while the taps are still counted.
  engine::Ref<engine::Label> tapLabelRef = &tapLabel;
  engine::Ref<GameObject> toastsRef = &toasts;
  // The count is on the heap because the handler runs long after this function has returned.
  // Copies of the handler share the same int.
  auto taps = std::make_shared<int>(0);
  // The scene is captured by reference and so has to outlive the button, which it does as the
  // button's owner.
  tap.onClick.AddListener(tap, [tapLabelRef, toastsRef, taps, &scene] {
    ++*taps;
    if (auto* l = tapLabelRef.Get()) l->SetText("タップ回数: " + std::to_string(*taps));
    if (auto* t = toastsRef.Get()) {
      // The newest toast becomes the first child, ahead of those that have not expired yet.
      scene.Instantiate(ToastTemplate(*taps), t).SetAsFirstSibling();
    }
  });

  GameObject& soundRow = Row(list, "sound", 44.0f);
  auto& sound = soundRow.AddComponent<engine::Toggle>();
  // The listener is not what writes the first text: the toggle starts on without notifying, and
  // the label is given the matching words by hand.
  sound.SetIsOnWithoutNotify(true);
  auto& soundLabel = AddLabel(soundRow, "サウンド: オン");
  engine::Ref<engine::Label> soundLabelRef = &soundLabel;
  sound.onValueChanged.AddListener(sound, [soundLabelRef](bool on) {
    if (auto* l = soundLabelRef.Get()) l->SetText(on ? "サウンド: オン" : "サウンド: オフ");
  });

  GameObject& volumeRow = Row(list, "volume", 44.0f);
  auto& volume = volumeRow.AddComponent<engine::Slider>();
  volume.SetWholeNumbers(true);
  // The maximum is set before the value, so that 7 is within the range when it arrives.
  volume.SetMaxValue(10.0f);
  volume.SetValueWithoutNotify(7.0f);

  GameObject& barRow = Row(list, "volumeBar", 12.0f);
  auto& bar = AddImage(barRow, Color::FromHex("#4caf50").value());
  // Matches the slider's start of 7 out of 10. The listener keeps the same ratio, so moving the
  // slider to 3 fills 0.3 of the bar.
  bar.SetFillAmount(0.7f);
  engine::Ref<engine::Image> barRef = &bar;
  volume.onValueChanged.AddListener(volume, [barRef](float v) {
    if (auto* b = barRef.Get()) b->SetFillAmount(v / 10.0f);
  });

  GameObject& languageRow = Row(list, "language", 44.0f);
  auto& language = languageRow.AddComponent<engine::Dropdown>();
  language.SetOptions({"日本語", "English"});

  GameObject& tiles = Row(list, "tiles", 64.0f);
  auto& grid = tiles.AddComponent<engine::LayoutGroup>();
  grid.SetKind(engine::LayoutKind::Grid);
  // Five cells of 56 px and four gaps of 8 px take 312 px, so the tiles fit on one line of the 366
  // px row.
  grid.SetCellSize({56.0f, 56.0f});
  grid.SetSpacing({8.0f, 8.0f});
  const std::pair<const char*, int> sprites[] = {
      {"jobs", 0}, {"jobs", 1}, {"enemies", 0}, {"placeBgs", 0}, {"events", 0}};
  int n = 0;
  for (const auto& [listName, index] : sprites) {
    GameObject& tile = tiles.CreateChild("tile" + std::to_string(n++));
    Rect(tile, {56.0f, 56.0f});
    AddImage(tile, Color::FromHex("#455a64").value()).SetSprite({listName, index});
  }

  // These lines make the list long enough to scroll. The eight rows above add up to 312 px and the
  // twelve here to 336; with 19 gaps of 8 px and 24 px of padding that makes 824 px, more than the
  // 694 px panel of an 844 px high frame.
  for (int i = 0; i < 12; ++i) {
    GameObject& line = Row(list, "line" + std::to_string(i), 28.0f);
    AddLabel(line, "記録 " + std::to_string(i + 1) + ": <color=#ffa07a>森</color>を探索した");
  }

  GameObject& menu = root.CreateChild("menu");
  auto& menuRect = Rect(menu, {0.0f, 64.0f});
  menuRect.SetAnchorMin({0.0f, 0.0f});
  menuRect.SetAnchorMax({1.0f, 0.0f});
  menuRect.SetPivot({0.5f, 0.0f});
  AddImage(menu, Color::FromHex("#1c1f26").value());
  auto& menuLayout = menu.AddComponent<engine::LayoutGroup>();
  menuLayout.SetKind(engine::LayoutKind::Horizontal);
  menuLayout.SetChildAlignment(Alignment::Center);
  auto& tabs = menu.AddComponent<engine::ToggleGroup>();
  const char* names[] = {"🗺️ 冒険", "🧙 仲間", "🎒 持ち物", "⚒️ 製作",
                         "⚙️ 設定"};
  for (int i = 0; i < 5; ++i) {
    GameObject& tab = menu.CreateChild("tab" + std::to_string(i));
    // Five tabs of 78 px fill the 390 px frame exactly. In a wider window the centred layout keeps
    // them together in the middle.
    Rect(tab, {WIDTH / 5.0f, 64.0f});
    auto& toggle = tab.AddComponent<engine::Toggle>();
    toggle.SetGroup(&tabs);
    // The group starts with its first tab chosen, and no change is announced for it.
    if (i == 0) toggle.SetIsOnWithoutNotify(true);
    AddLabel(tab, names[i], 12.0f, Alignment::Center);
  }
  (void)root.AddComponent<engine::CanvasGroup>();
}

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
  scene.SetTargetFrameRate(30);
  scene.Build([](engine::Scene& s) { BuildFrame(s); });
}

}  // namespace tabiji::app
