#include "runtime/StartFaces.h"

#include <QGuiApplication>
#include <QString>
#include <QTextLayout>

namespace tabiji::app {
namespace {

// The banner's tag, the tab labels and the banner's line, the money and the
// places' names, the panel's title.
constexpr StartFaces::Face FACES[] = {
    {11, true, false}, {12, false, false}, {15, true, true}, {19, true, false}};

}  // namespace

std::span<const StartFaces::Face> StartFaces::List() {
  return FACES;
}

void StartFaces::Load() {
  // Kana, a kanji and Latin: the face and the fallbacks a Japanese text asks for.
  const QString sample = QString::fromUtf8("冒険のa1");
  const QString withEmoji = sample + QString::fromUtf8("💰");
  for (const Face& face : FACES) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    QTextLayout layout(face.emoji ? withEmoji : sample, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
  }
}

}  // namespace tabiji::app
