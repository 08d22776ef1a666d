/*
 * Exercises the image in memory and its way to a PNG file and back. Colours go in as floats and
 * are kept as bytes, so a round trip has to match byte for byte, while a comparison with floats
 * needs a tolerance. Failures are reported through the return value together with a logged error.
 */
#include "engine/window/rgba_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

TEST(RgbaImageTest, PngRoundTripKeepsEveryPixel) {
  RgbaImage image(7, 5);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Dividing by 6 and 4 spreads red and green over the full 0 to 1 range, so swapped axes or
      // rows would show. Alpha alternates like a chessboard.
      image.Set(x, y, {x / 6.0f, y / 4.0f, 0.5f, (x + y) % 2 ? 1.0f : 0.25f});
    }
  }
  engine::testing::TempDir dir;
  ASSERT_TRUE(WritePng(dir.File("a.png"), image));
  std::optional<RgbaImage> back = ReadPng(dir.File("a.png"));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 7);
  EXPECT_EQ(back->height, 5);
  EXPECT_EQ(back->pixels, image.pixels);
  // At (6, 0) red is 6 / 6 = 1, and the even sum 6 selects alpha 0.25.
  EXPECT_TRUE(Approximately(back->At(6, 0), {1.0f, 0.0f, 0.5f, 0.25f}, 1.0f / 255.0f));
}

TEST(RgbaImageTest, BadFilesAndImagesFailWithAnErrorAndLeaveNoFile) {
  engine::testing::LogCapture log;
  engine::testing::TempDir dir;
  std::ofstream(dir.File("not.png")) << "plain text";
  EXPECT_FALSE(ReadPng(dir.File("not.png")).has_value());
  EXPECT_FALSE(ReadPng(dir.File("missing.png")).has_value());
  EXPECT_FALSE(WritePng(dir.File("empty.png"), RgbaImage{}));
  EXPECT_FALSE(WritePng(dir.File("no/such/dir.png"), RgbaImage(2, 2)));
  RgbaImage malformed(2, 2);
  // The buffer no longer matches width times height.
  malformed.pixels.pop_back();
  EXPECT_FALSE(WritePng(dir.File("short.png"), malformed));
  EXPECT_FALSE(std::filesystem::exists(dir.File("empty.png")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("short.png")));
  // Two reads and three writes failed, with one error each.
  EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

TEST(RgbaImageTest, ComponentsRoundAndClampToBytes) {
  EXPECT_EQ(ToByte(0.0f), 0);
  EXPECT_EQ(ToByte(1.0f), 255);
  // 0.5 * 255 = 127.5, which rounds up to 128.
  EXPECT_EQ(ToByte(0.5f), 128);
  EXPECT_EQ(ToByte(-3.0f), 0);
  EXPECT_EQ(ToByte(7.0f), 255);
  // NaN needs a case of its own, because converting it to an integer is undefined in C++.
  EXPECT_EQ(ToByte(std::numeric_limits<float>::quiet_NaN()), 0);
  RgbaImage image(2, 2);
  EXPECT_EQ(image.At(-1, 0), Color::Clear());
  EXPECT_EQ(image.At(2, 0), Color::Clear());
  image.Set(5, 5, Color::White());  // ignored
  // The ignored write left this pixel alone, and a new image starts out clear.
  EXPECT_EQ(image.At(1, 1), Color::Clear());
}

}  // namespace
}  // namespace engine
