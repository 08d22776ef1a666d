/*
 * Checks how JSON files under a data root become typed records, and what is logged when they
 * don't. Each fixture test writes files into its own temporary folder, loads them by relative path
 * and inspects the returned pointer together with the error lines caught by a log sink. The root,
 * the cache and the log are shared by the whole process, so setup and teardown have to switch them
 * and put them back. The last test works without the fixture, because it checks how the root
 * itself is chosen.
 */
#include "engine/data/data_assets.h"

#include "engine/core/log.h"
#include "engine/data/data_root.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Spawn {
  std::string name;
  Vec3 position{};
};

struct LevelDef {
  std::string title;
  int waves = 0;
  float speed = 0.0f;
  Color tint;
  Vec2 size{};
  std::vector<Spawn> spawns;
  bool night = false;
};

// The JSON library finds this hook by argument-dependent lookup, so it must keep this name and
// stay in the same namespace as its type.
void from_json(const nlohmann::json& j, Spawn& s) {
  ReadField(j, "name", s.name);
  ReadField(j, "position", s.position);
}

// A missing ReadField entry makes the load fail, while a missing ReadOptional entry takes the
// default given here. That default wins over the member's initialiser: speed becomes 2.5, not 0.
void from_json(const nlohmann::json& j, LevelDef& level) {
  ReadField(j, "title", level.title);
  ReadField(j, "waves", level.waves);
  ReadOptional(j, "speed", level.speed, 2.5f);
  ReadOptional(j, "tint", level.tint, Color::White());
  ReadField(j, "size", level.size);
  ReadField(j, "spawns", level.spawns);
  ReadOptional(j, "night", level.night, false);
}

// Leaves out speed and night so that their defaults are used, and writes one position as an array
// and the other as an object, since both forms are accepted.
constexpr const char* kValidLevel = R"({
  "title": "Harbour",
  "waves": 3,
  "tint": "#FF000080",
  "size": {"x": 40, "y": 25.5},
  "spawns": [
    {"name": "gate", "position": [1, 2, 3]},
    {"name": "pier", "position": {"x": -4, "y": 0, "z": 8.5}}
  ]
})";

// A temporary data folder and the error lines logged while a test runs.
class DataAssetsTest : public ::testing::Test {
 protected:
  // The process id keeps test programs running side by side apart, and the counter does so for
  // tests within one process. Several tests reuse the path levels/harbour.json, so they rely on
  // records loaded under an earlier root not being served under a new one.
  void SetUp() override {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("data_assets_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(root_);
    DataAssets::SetRoot(root_.string());
    Log::SetStderrEnabled(false);
    // The sink captures this fixture and only keeps lines of level Error, so the counts in the
    // tests ignore other messages.
    sink_ = Log::AddSink([this](const LogLine& line) {
      if (line.level == LogLevel::Error) errors_.push_back(line.message);
    });
  }

  void TearDown() override {
    // The sink has to go before the fixture is destroyed, or a later log line would write into a
    // dead object.
    Log::RemoveSink(sink_);
    Log::SetStderrEnabled(true);
    DataAssets::SetRoot("");
    fs::remove_all(root_);
  }

  void Write(const std::string& relativePath, const std::string& text) {
    const fs::path path = root_ / relativePath;
    fs::create_directories(path.parent_path());
    // The stream is a temporary that is flushed and closed at the end of the statement, so the
    // text is in the file before a test loads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }

  fs::path root_;
  Log::SinkId sink_ = 0;
  std::vector<std::string> errors_;
};

TEST_F(DataAssetsTest, LoadsTypedRecordWithDefaultsAndMathTypes) {
  Write("levels/harbour.json", kValidLevel);
  const LevelDef* level = DataAssets::Load<LevelDef>("levels/harbour.json");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->title, "Harbour");
  EXPECT_EQ(level->waves, 3);
  EXPECT_EQ(level->speed, 2.5f);  // default
  EXPECT_FALSE(level->night);     // default
  // The last hex pair, 80, is 128, so alpha is 128/255, about 0.502.
  EXPECT_TRUE(Approximately(level->tint, Color{1, 0, 0, 128.0f / 255.0f}));
  EXPECT_EQ(level->size, (Vec2{40, 25.5f}));
  ASSERT_EQ(level->spawns.size(), 2u);
  EXPECT_EQ(level->spawns[0].position, (Vec3{1, 2, 3}));
  EXPECT_EQ(level->spawns[1].name, "pier");
  EXPECT_EQ(level->spawns[1].position, (Vec3{-4, 0, 8.5f}));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DataAssetsTest, ColourForms) {
  struct Tinted {
    Color a, b, c;
  };
  Write("tints.json",
        R"({"a": [0.5, 0.25, 1], "b": [0, 0, 0, 0.5], "c": {"r": 1, "g": 1, "b": 0}})");
  // Fields can also be read straight from the raw document, without a record type.
  const nlohmann::json* j = DataAssets::LoadJson("tints.json");
  ASSERT_NE(j, nullptr);
  Tinted t;
  ReadField(*j, "a", t.a);
  ReadField(*j, "b", t.b);
  ReadField(*j, "c", t.c);
  // Alpha may be left out in the array form as well as the object form, and is then 1.
  EXPECT_EQ(t.a, (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(t.b, (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(t.c, Color::Yellow());
}

TEST_F(DataAssetsTest, CachesByPathAndType) {
  Write("levels/harbour.json", kValidLevel);
  const LevelDef* first = DataAssets::Load<LevelDef>("levels/harbour.json");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/harbour.json"), first);
  // Pointers are compared, not contents, to show that the same record is served. The path is
  // normalised first, so a "./" in it does not lead to a second copy.
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/./harbour.json"), first);

  // The cached record is served even after the file changes...
  Write("levels/harbour.json", R"({"title": "Changed", "waves": 1, "size": [1, 1], "spawns": []})");
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/harbour.json")->title, "Harbour");
  // ...and the file is read again after the cache is cleared.
  DataAssets::ClearCache();
  const LevelDef* reloaded = DataAssets::Load<LevelDef>("levels/harbour.json");
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->title, "Changed");

  // The same path now holds a record and a raw document side by side, as entries are kept per
  // type.
  const nlohmann::json* document = DataAssets::LoadJson("levels/harbour.json");
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->at("title"), "Changed");
  EXPECT_EQ(DataAssets::LoadJson("levels/harbour.json"), document);
}

TEST_F(DataAssetsTest, MissingFileLogsOneLineAndReturnsNull) {
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/nowhere.json"), nullptr);
  EXPECT_EQ(DataAssets::LoadJson("levels/nowhere.json"), nullptr);
  // One line for each of the two loads: the typed one and the raw one.
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("levels/nowhere.json"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("not found"), std::string::npos) << errors_[0];
}

TEST_F(DataAssetsTest, MalformedJsonLogsOneLineWithItsPosition) {
  Write("levels/broken.json", "{\n  \"title\": \"Harbour\",\n  \"waves\": \n}\n");
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/broken.json"), nullptr);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("levels/broken.json"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("line 4"), std::string::npos) << errors_[0];
}

TEST_F(DataAssetsTest, BadFieldsAreNamedByTheirJsonPointer) {
  struct Case {
    const char* json;
    // Usually a JSON pointer with indexes from zero, so /spawns/1/position/2 is the third number
    // of the second spawn. The last row expects a parse error here instead, as no field was
    // reached.
    const char* pointer;  // expected in the line
    const char* detail;   // expected in the line
  };
  // The number rows fail at different limits. 10000000000 is too large for an int, and
  // 18446744073709551615 only fits an unsigned 64-bit number. 1e300 and -1e39 are fine as doubles
  // but beyond a float's range of about 3.4e38. 1e999 overflows even a double, so the parser
  // itself refuses it.
  const std::vector<Case> cases = {
      {R"({"title": "T", "waves": "three", "size": [1, 1], "spawns": []})",
       "field /waves:", "expected an integer"},
      {R"({"waves": 1, "size": [1, 1], "spawns": []})", "field /title:", "missing required"},
      {R"({"title": "T", "waves": 2.5, "size": [1, 1], "spawns": []})", "field /waves:", "integer"},
      {R"({"title": "T", "waves": 10000000000, "size": [1, 1], "spawns": []})",
       "field /waves:", "out of range"},
      {R"({"title": "T", "waves": 1, "size": [1, 1], "tint": "#12", "spawns": []})",
       "field /tint:", "#RRGGBB"},
      {R"({"title": "T", "waves": 1, "size": [1, 1], "night": 1, "spawns": []})",
       "field /night:", "boolean"},
      {R"({"title": "T", "waves": 1, "size": [1, 1],
           "spawns": [{"name": "a", "position": [0, 0, 0]}, {"name": "b", "position": [0, 0, "x"]}]})",
       "field /spawns/1/position/2:", "number"},
      {R"({"title": "T", "waves": 1, "size": [1, 1], "spawns": [{"name": "a", "position": [0, 0]}]})",
       "field /spawns/0/position:", "3 numbers"},
      {R"({"title": "T", "waves": 1, "size": {"x": 1}, "spawns": []})",
       "field /size/y:", "missing required"},
      // Values that fit no type of the record, or none at all.
      {R"({"title": "T", "waves": null, "size": [1, 1], "spawns": []})",
       "field /waves:", "expected an integer"},
      {R"({"title": null, "waves": 1, "size": [1, 1], "spawns": []})", "field /title:", "string"},
      {R"({"title": "T", "waves": 1, "speed": 1e300, "size": [1, 1], "spawns": []})",
       "field /speed:", "finite number"},
      {R"({"title": "T", "waves": 1, "size": [1, -1e39], "spawns": []})",
       "field /size/1:", "finite number"},
      {R"({"title": "T", "waves": 18446744073709551615, "size": [1, 1], "spawns": []})",
       "field /waves:", "out of range"},
      {R"({"title": "T", "waves": 1, "size": [1, 1], "spawns": {"a": 1}})",
       "field /spawns:", "array"},
      {R"({"title": "T", "waves": 1e999, "size": [1, 1], "spawns": []})",
       "invalid JSON:", "number overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The fixture gathers errors over the whole test, so they are dropped here to count only this
    // row's line. Every row reuses one path, which works because a failed load is not cached.
    errors_.clear();
    Write("levels/bad.json", c.json);
    EXPECT_EQ(DataAssets::Load<LevelDef>("levels/bad.json"), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    const std::string& line = errors_[0];
    EXPECT_NE(line.find("levels/bad.json"), std::string::npos) << line;
    EXPECT_NE(line.find(c.pointer), std::string::npos) << line;
    EXPECT_NE(line.find(c.detail), std::string::npos) << line;
  }
}

TEST_F(DataAssetsTest, NestingTooDeepIsRefusedWithoutParsing) {
  // Deep enough to exhaust the stack of the library's recursive walks.
  const std::string deep = R"({"title": "T", "waves": 1, "size": [1, 1], "spawns": [], "x": )" +
                           std::string(200000, '[') + std::string(200000, ']') + "}";
  Write("levels/deep.json", deep);
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/deep.json"), nullptr);
  // The raw route must refuse the text too, since it would meet the same depth.
  EXPECT_EQ(DataAssets::LoadJson("levels/deep.json"), nullptr);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("levels/deep.json: invalid JSON: nested deeper than"),
            std::string::npos)
      << errors_[0];
  // Brackets inside texts are not nesting.
  Write("levels/text.json", R"({"title": ")" + std::string(500, '[') +
                                R"(", "waves": 1, "size": [1, 1], "spawns": []})");
  // The title holds 500 opening brackets and no closing ones, yet the text is valid JSON and must
  // load.
  ASSERT_NE(DataAssets::Load<LevelDef>("levels/text.json"), nullptr);
}

TEST_F(DataAssetsTest, EntryThatIsNotAFileIsRefusedWithoutBlocking) {
  fs::create_directories(root_ / "levels");
  // Opening a named pipe for reading normally waits until someone opens it for writing. Nobody
  // does here, so a loader that simply opened the path would hang the test.
  ASSERT_EQ(::mkfifo((root_ / "levels/pipe.json").c_str(), 0600), 0);
  fs::create_directories(root_ / "levels/folder.json");
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/pipe.json"), nullptr);
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/folder.json"), nullptr);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("levels/pipe.json"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("named pipe"), std::string::npos) << errors_[0];
  // Errors come in the order of the loads: the pipe first, then the folder.
  EXPECT_NE(errors_[1].find("levels/folder.json"), std::string::npos) << errors_[1];
}

TEST_F(DataAssetsTest, DocumentThatIsNotAnObject) {
  Write("levels/list.json", "[1, 2]");
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/list.json"), nullptr);
  ASSERT_EQ(errors_.size(), 1u);
  // The text parses, but its top level is an array. The message names the file alone, as there is
  // no field to point at.
  EXPECT_NE(errors_[0].find("levels/list.json: expected an object"), std::string::npos)
      << errors_[0];
}

TEST_F(DataAssetsTest, FailuresAreNotCached) {
  Write("levels/harbour.json", "{");
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/harbour.json"), nullptr);
  Write("levels/harbour.json", kValidLevel);
  // No ClearCache in between: the second load has to read the mended file by itself.
  EXPECT_NE(DataAssets::Load<LevelDef>("levels/harbour.json"), nullptr);
}

TEST_F(DataAssetsTest, RegisteredAssetsNeedNoFileAndKeepOldPointersValid) {
  LevelDef built;
  built.title = "Built";
  // Register keeps a copy: changing the local record afterwards leaves the registered one as it
  // was.
  const LevelDef* first = DataAssets::Register("levels/built.json", built);
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/built.json"), first);
  built.title = "Rebuilt";
  const LevelDef* second = DataAssets::Register("levels/built.json", built);
  EXPECT_EQ(DataAssets::Load<LevelDef>("levels/built.json"), second);
  // Registering a path again does not overwrite the earlier record. Code that holds the old
  // pointer goes on reading the old values, and must load the path again to see the new ones.
  EXPECT_EQ(first->title, "Built");  // still readable
  EXPECT_EQ(second->title, "Rebuilt");
  EXPECT_TRUE(errors_.empty());
}

TEST(DataAssetsRootTest, OverrideThenEnvironmentThenFolderBesideTheProgram) {
  // An empty override means none, so the next source in line is used. Both the override and the
  // variable are cleared first, or the folder lookup would never be reached.
  DataAssets::SetRoot("");
  ::unsetenv("HUB_DATA_ASSETS");
  // The test program lives in the build tree; the checkout's data/ is above it.
  EXPECT_EQ(DataAssets::Root(), FindDataRoot(ExecutableDir()));
  EXPECT_TRUE(std::filesystem::exists(DataAssets::Root() + "/minigames/minigame_list.json"));
  ::setenv("HUB_DATA_ASSETS", "/tmp/from-env", 1);
  // The variable counts although Root was called before it was set, so the answer must not be
  // remembered from the first call.
  EXPECT_EQ(DataAssets::Root(), "/tmp/from-env");
  DataAssets::SetRoot("/tmp/override");
  EXPECT_EQ(DataAssets::Root(), "/tmp/override");
  // The override outlives this test, so it is taken back for whatever runs next in the process.
  DataAssets::SetRoot("");
  ::unsetenv("HUB_DATA_ASSETS");
}

}  // namespace
}  // namespace engine
