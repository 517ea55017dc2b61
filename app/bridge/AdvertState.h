#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace tabiji::app {

// What the skin draws of the advertising stand-in: the banner strip across the
// top once the game's banner has loaded, and the screen-covering video while one
// plays, with the whole seconds left. It reads the program's ad service
// (engine::AdService) when the bridge syncs; only the offline service is drawn
// by us (a real SDK draws its own), so with any other everything reads false.
// The seconds left are counted on the scene's unscaled clock from the sync that
// first saw the video showing, the same clock the offline service counts on, so
// the count reaches 0 on the frame the video ends, in fast runs too.
class AdvertState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The advert state comes from SceneBridge")
  Q_PROPERTY(bool bannerShown READ BannerShown NOTIFY changed FINAL)
  Q_PROPERTY(bool videoShowing READ VideoShowing NOTIFY changed FINAL)
  Q_PROPERTY(qreal videoSeconds READ VideoSeconds NOTIFY changed FINAL)
  Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed FINAL)
  Q_PROPERTY(qreal progress READ Progress NOTIFY changed FINAL)

 public:
  explicit AdvertState(QObject* parent = nullptr) : QObject(parent) {}

  bool BannerShown() const { return bannerShown_; }
  bool VideoShowing() const { return videoShowing_; }
  qreal VideoSeconds() const { return videoSeconds_; }
  // Whole seconds left of the video, rounded up and at least 1 while it plays;
  // 0 when none plays.
  int SecondsLeft() const { return secondsLeft_; }
  // The part of the video played, 0 to 1.
  qreal Progress() const { return progress_; }

  // Reads the ad service (the video's own count of the seconds it played).
  // Raises changed() only when something the skin shows moved.
  void Poll();

 signals:
  void changed();

 private:
  bool bannerShown_ = false;
  bool videoShowing_ = false;
  qreal videoSeconds_ = 0;
  int secondsLeft_ = 0;
  qreal progress_ = 0;
};

}  // namespace tabiji::app
