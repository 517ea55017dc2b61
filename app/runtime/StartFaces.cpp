#include "runtime/StartFaces.h"

#include <QGuiApplication>
#include <QString>
#include <QTextLayout>

namespace tabiji::app {
namespace {

// The banner's tag; the tab labels and the banner's line; the application's
// font, which a text's layout asks after before its own; the money and the
// places' names; the panel's title.
constexpr StartFaces::Face FACES[] = {{11, true}, {12, false}, {14, false}, {15, true}, {19, true}};

}  // namespace

std::span<const StartFaces::Face> StartFaces::List() {
  return FACES;
}

void StartFaces::Load() {
  // Hiragana, katakana, a kanji, Latin and a digit: a face and its fallbacks for
  // each script a Japanese text is split into.
  const QString sample = QString::fromUtf8("冒険のアa1");
  for (const Face& face : FACES) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    QTextLayout layout(sample, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
  }
}

}  // namespace tabiji::app
