#include <gtest/gtest.h>

#include <QImage>

#include "bridge/EmojiPicture.h"
#include "engine/Log.h"

namespace tabiji::app {
namespace {

TEST(EmojiPictureTest, AnEmojiIsOneColourPictureMadeOncePerSize) {
  const QImage map = EmojiPicture::Picture("🗺", 96);
  ASSERT_FALSE(map.isNull());
  EXPECT_EQ(map.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_NEAR(map.height(), 96, 4);
  EXPECT_EQ(EmojiPicture::Picture("🗺", 96).cacheKey(), map.cacheKey()) << "made again";
  EXPECT_NEAR(EmojiPicture::Picture("🗺", 30).height(), 30, 2);
  // Two people holding hands: four characters the shaper joins into one picture.
  EXPECT_FALSE(EmojiPicture::Picture("🧑\u200d🤝\u200d🧑", 30).isNull());
}

TEST(EmojiPictureTest, TextTheEmojiFaceLacksGivesNoPictureAndALogLine) {
  engine::LogCapture log;
  EXPECT_TRUE(EmojiPicture::Picture("", 30).isNull());
  EXPECT_TRUE(EmojiPicture::Picture("旅", 30).isNull());
  EXPECT_TRUE(EmojiPicture::Picture("🗺🗺", 30).isNull());
  EXPECT_EQ(log.Count("no picture"), 2);
}

// Decoded early on the decoding thread: a colour picture as one made on the spot,
// and the same log line, written when the picture is taken, for text it lacks.
TEST(EmojiPictureTest, APictureDecodedEarlyIsTakenOnceReady) {
  EmojiPicture::Prefetch("🎒", 41);
  EmojiPicture::Prefetch("🎒", 41);  // asked twice, decoded once
  EmojiPicture::Prefetch("語", 41);
  const QImage early = EmojiPicture::Picture("🎒", 41);
  ASSERT_FALSE(early.isNull());
  EXPECT_EQ(early.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_NEAR(early.height(), 41, 2);
  EXPECT_EQ(EmojiPicture::Picture("🎒", 41).cacheKey(), early.cacheKey()) << "made again";
  engine::LogCapture log;
  EXPECT_TRUE(EmojiPicture::Picture("語", 41).isNull());
  EXPECT_EQ(log.Count("no picture"), 1);
}

}  // namespace
}  // namespace tabiji::app
