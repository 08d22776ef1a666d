// The test course as the off-screen window draws it (no display needed):
// a two-shade checker floor with the player's shadow on it, and, once the
// player has walked past the truss tower and backs up toward it, a view of
// the player rather than the inside of the tower.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/window/rgba_image.h"
#include "tests/support/temp_dir.h"

namespace {

float Brightness(const engine::Color& c) {
  return (c.r + c.g + c.b) / 3.0f;
}

class HubCourseLook : public ::testing::Test {
 protected:
  // A screenshot of the course at `seconds`, after an optional script.
  std::optional<engine::RgbaImage> Shot(const std::string& name, double seconds,
                                        const std::string& script = {}) {
    // A fixed seed: the bots' start offsets and choices are drawn, and one
    // standing in the sampled floor would change the picture.
    std::string arguments =
        " --scene TemplateTestCourse --seed 7 --profile " + dir_.File("profile");
    if (!script.empty()) {
      std::ofstream(dir_.File(name + ".txt")) << script;
      arguments += " --script " + dir_.File(name + ".txt");
    }
    const std::string png = dir_.File(name + ".png");
    arguments += " --screenshot " + png + " --at " + std::to_string(seconds);
    // No display: the off-screen window. Leak checking at exit crashes now
    // and then on the software OpenGL driver's threads.
    const std::string command = "DISPLAY= WAYLAND_DISPLAY= ASAN_OPTIONS=detect_leaks=0 " +
                                std::string(HUB_BINARY) + arguments + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    return engine::ReadPng(png);
  }
  engine::testing::TempDir dir_;
};

TEST_F(HubCourseLook, TheFloorIsACheckerAndThePlayerCastsAShadow) {
  auto image = Shot("start", 1.0);
  ASSERT_TRUE(image.has_value());
  // The bottom quarter between the joystick and the buttons is open floor:
  // its shades fall in two groups well apart.
  float darkest = 1.0f, lightest = 0.0f;
  for (int y = image->height * 3 / 4; y < image->height; y += 7) {
    for (int x = image->width * 45 / 100; x < image->width * 64 / 100; x += 7) {
      const float b = Brightness(image->At(x, y));
      darkest = std::min(darkest, b);
      lightest = std::max(lightest, b);
    }
  }
  EXPECT_GT(lightest - darkest, 0.1f);
  // The player stands in the middle; right below its feet the floor is
  // darker than any floor cell in the open.
  int shadowed = 0;
  for (int x = image->width / 2 - 60; x <= image->width / 2 + 60; x += 4) {
    for (int y = image->height * 62 / 100; y < image->height * 70 / 100; y += 4) {
      shadowed += Brightness(image->At(x, y)) < darkest - 0.05f ? 1 : 0;
    }
  }
  EXPECT_GT(shadowed, 20);
}

TEST_F(HubCourseLook, BackingUpAgainstTheTowerKeepsThePlayerInView) {
  // Forward past the tower, then back toward it: the camera behind the
  // player would stand inside the tower.
  auto image = Shot("behind", 4.0, "at 0.2 hold w 3\nat 3.4 hold s 0.8\n");
  ASSERT_TRUE(image.has_value());
  const engine::Color tower = image->At(0, 0);
  int like = 0, total = 0;
  for (int y = 0; y < image->height; y += 9) {
    for (int x = 0; x < image->width; x += 9) {
      const engine::Color c = image->At(x, y);
      ++total;
      like += std::abs(c.r - tower.r) + std::abs(c.g - tower.g) + std::abs(c.b - tower.b) < 0.06f;
    }
  }
  EXPECT_LT(like, total / 2) << "the screen is one colour: the camera is inside something";
}

}  // namespace
