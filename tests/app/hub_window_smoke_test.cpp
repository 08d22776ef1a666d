// The hub as a person sees it: boot to the home screen in a window's frame,
// every tile drawn where the UI says it is, and a tap on the settings button
// showing the settings popup in the next frame written. Runs from the CTest
// entry that starts a virtual X server (HUB_EXPECT_DISPLAY=1); skipped in the
// plain test run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/window/rgba_image.h"
#include "tests/support/temp_dir.h"

namespace {

// Standard error of the hub runs, shown when a run fails.
std::string& ErrorLogPath() {
  static std::string path;
  return path;
}
std::string ErrorLog() {
  return ErrorLogPath();
}

struct Box {
  std::string path;
  int x, y, w, h;
};

std::string RunHubCapture(const std::string& arguments, int& status) {
  // Leak checking stops every thread at exit, which crashes now and then on
  // the software OpenGL driver's worker threads; the hub's own leaks are
  // checked by the tests that run it headless.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(HUB_BINARY) + " " +
                              arguments + " 2>>" + ErrorLog();
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    status = -1;
    return out;
  }
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int raw = pclose(pipe);
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// Boxes of the dump lines whose path matches pattern.
std::vector<Box> Boxes(const std::string& dump, const std::string& pattern) {
  std::vector<Box> boxes;
  const std::regex line("^(\\S+)[^\\n]* @(-?\\d+),(-?\\d+) (\\d+)x(\\d+)$");
  const std::regex wanted(pattern);
  std::size_t start = 0;
  while (start < dump.size()) {
    std::size_t end = dump.find('\n', start);
    if (end == std::string::npos) end = dump.size();
    const std::string text = dump.substr(start, end - start);
    std::smatch m;
    if (std::regex_match(text, m, line) && std::regex_match(m[1].str(), wanted)) {
      boxes.push_back({m[1], std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])});
    }
    start = end + 1;
  }
  return boxes;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool Differs(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.06f;
}

// Share of the box's pixels that differ from colour.
double ShareUnlike(const engine::RgbaImage& image, const Box& box, const engine::Color& colour) {
  int unlike = 0, total = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      ++total;
      if (Differs(image.At(x, y), colour)) ++unlike;
    }
  }
  return total ? static_cast<double>(unlike) / total : 0.0;
}

// Share of the box's pixels that differ between two frames.
double ShareChanged(const engine::RgbaImage& a, const engine::RgbaImage& b, const Box& box) {
  int changed = 0, total = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      ++total;
      if (Differs(a.At(x, y), b.At(x, y))) ++changed;
    }
  }
  return total ? static_cast<double>(changed) / total : 0.0;
}

// Share of the box's edge pixels (2 inside) that differ from the pixel 4
// outside the box across that edge: the box is drawn where it is said to be.
double ShareOfEdgeDrawn(const engine::RgbaImage& image, const Box& box) {
  int drawn = 0, total = 0;
  auto compare = [&](int ix, int iy, int ox, int oy) {
    if (ox < 0 || oy < 0 || ox >= image.width || oy >= image.height) return;
    ++total;
    if (Differs(image.At(ix, iy), image.At(ox, oy))) ++drawn;
  };
  for (int x = box.x + 2; x < box.x + box.w - 2; ++x) {
    compare(x, box.y + 2, x, box.y - 4);
    compare(x, box.y + box.h - 3, x, box.y + box.h + 3);
  }
  for (int y = box.y + 2; y < box.y + box.h - 2; ++y) {
    compare(box.x + 2, y, box.x - 4, y);
    compare(box.x + box.w - 3, y, box.x + box.w + 3, y);
  }
  return total ? static_cast<double>(drawn) / total : 0.0;
}

// Share of the box's pixels that are nearly white (a label's letters).
double ShareWhite(const engine::RgbaImage& image, const Box& box) {
  int white = 0, total = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      ++total;
      const engine::Color c = image.At(x, y);
      if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++white;
    }
  }
  return total ? static_cast<double>(white) / total : 0.0;
}

class WindowSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* expect = std::getenv("HUB_EXPECT_DISPLAY");
    if (!expect || std::string(expect) != "1") GTEST_SKIP() << "runs under the virtual X server";
  }
  engine::testing::TempDir dir_;
};

TEST_F(WindowSmoke, HomeScreenTilesAreDrawnAndTheSettingsTapShowsThePopup) {
  ErrorLogPath() = dir_.File("hub-stderr.txt");
  const std::string profile = " --profile " + dir_.File("profile");
  int status = 0;
  const std::string home = RunHubCapture(
      "--screenshot " + dir_.File("home.png") + " --at 14 --dump-ui" + profile, status);
  ASSERT_EQ(status, 0) << ReadAll(ErrorLog());
  auto homeImage = engine::ReadPng(dir_.File("home.png"));
  ASSERT_TRUE(homeImage.has_value());

  // Not blank: the frame holds many colours.
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < homeImage->pixels.size(); i += 4 * 97) {
    colours.insert(static_cast<std::uint32_t>(homeImage->pixels[i]) << 16 |
                   static_cast<std::uint32_t>(homeImage->pixels[i + 1]) << 8 |
                   homeImage->pixels[i + 2]);
  }
  EXPECT_GT(colours.size(), 3u);

  // Every tile's box is drawn over the panel's background.
  const std::vector<Box> tiles = Boxes(home, ".*/Tiles/Tile\\d+");
  ASSERT_EQ(tiles.size(), 15u) << home;
  const engine::Color background = homeImage->At(2, homeImage->height - 2);
  for (const Box& tile : tiles) {
    EXPECT_GT(ShareUnlike(*homeImage, tile, background), 0.9) << tile.path;
  }

  // A scripted tap on the settings button; the next frame shows the popup.
  const std::string script = dir_.File("tap.txt");
  std::ofstream(script) << "at 14 tap Hub/HubCanvas/HomePanel/SettingsButton\n";
  const std::string tapped = RunHubCapture("--screenshot " + dir_.File("settings.png") +
                                               " --at 15 --dump-ui --script " + script + profile,
                                           status);
  ASSERT_EQ(status, 0) << ReadAll(ErrorLog());
  auto settingsImage = engine::ReadPng(dir_.File("settings.png"));
  ASSERT_TRUE(settingsImage.has_value());
  const std::vector<Box> popup = Boxes(tapped, ".*SettingPopup[^/]*/[^/]+");
  ASSERT_FALSE(popup.empty()) << tapped;
  double changed = 0.0;
  for (const Box& box : popup)
    changed = std::max(changed, ShareChanged(*homeImage, *settingsImage, box));
  EXPECT_GT(changed, 0.3) << "the popup is not drawn where the UI says it is";
}

TEST_F(WindowSmoke, TheTestCourseDrawsItsJoystickAndButtons) {
  ErrorLogPath() = dir_.File("hub-stderr.txt");
  int status = 0;
  const std::string dump =
      RunHubCapture("--play TemplateTestCourse --seed 7 --screenshot " + dir_.File("course.png") +
                        " --at 16 --dump-ui --profile " + dir_.File("profile"),
                    status);
  ASSERT_EQ(status, 0) << ReadAll(ErrorLog());
  auto image = engine::ReadPng(dir_.File("course.png"));
  ASSERT_TRUE(image.has_value());

  for (const char* control : {"Joystick", "JumpButton", "CrouchButton", "JetpackButton"}) {
    SCOPED_TRACE(control);
    const std::vector<Box> boxes = Boxes(dump, std::string("Controls/") + control);
    ASSERT_EQ(boxes.size(), 1u) << dump;
    EXPECT_GT(ShareOfEdgeDrawn(*image, boxes[0]), 0.8);
  }
  // The handle sits on the stick, and every button carries its label.
  const std::vector<Box> handle = Boxes(dump, "Controls/Joystick/Handle");
  ASSERT_EQ(handle.size(), 1u) << dump;
  EXPECT_GT(ShareOfEdgeDrawn(*image, handle[0]), 0.8);
  for (const char* label : {"Jump", "Crouch", "Jetpack"}) {
    EXPECT_NE(dump.find(std::string("Label text \"") + label + "\""), std::string::npos) << label;
  }
  for (const char* button : {"JumpButton", "CrouchButton", "JetpackButton"}) {
    const std::vector<Box> boxes = Boxes(dump, std::string("Controls/") + button);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GT(ShareWhite(*image, boxes[0]), 0.01) << button << ": no letters drawn";
  }
}

}  // namespace
