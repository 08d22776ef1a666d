// The tsunami leaderboard: rows around the player's speed level, ranks
// from the value and the saved rebirths, rival names drawn again on every
// sixth update.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "games/tsunami/tsunami_leader_board.h"
#include "tests/games/tsunami/speed_shop_fixture.h"

namespace tsunami::testing {
namespace {

// Counts the draws and gives a fixed sequence.
class CountingRandom : public engine::RandomSource {
 public:
  // The object is the global source for as long as it lives. The destructor puts the default back,
  // so Random is not left with a pointer to a dead object.
  CountingRandom() { engine::Random::SetSource(this); }
  ~CountingRandom() override { engine::Random::ResetSource(); }
  // Call n returns n times the constant modulo 2^32, so a run repeats exactly. The counter rises
  // before the multiplication, so the first value is not 0.
  std::uint32_t NextU32() override { return 0x9E3779B9u * static_cast<std::uint32_t>(++draws); }
  int draws = 0;
};

// The board has five rows with the player in the middle one, index 2. Tests feed it through
// SetPlayerRow or RefreshFromSpeed and read the text columns back.
class LeaderBoardTest : public TsunamiUiFixture {
 protected:
  Tsunami_LeaderBoard& MakeBoard() {
    MakePlayer();
    Build([&] { board_ = &BuildTsunamiLeaderBoard(*canvas_, frame::UiBuild::kCentre, {0, 0}); });
    Frames(1);
    return *board_;
  }
  std::vector<std::string> Column(const std::vector<engine::Ref<engine::Text>>& texts) const {
    std::vector<std::string> column;
    for (const engine::Ref<engine::Text>& t : texts) column.push_back(t->text());
    return column;
  }
  Tsunami_LeaderBoard* board_ = nullptr;
};

struct RankCase {
  double value;
  int rebirths;
  std::vector<std::string> ranks;
};

class LeaderBoardRankTest : public LeaderBoardTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(LeaderBoardRankTest, RanksFollowTheValueAndTheSavedRebirths) {
  const RankCase& c = GetParam();
  // Saved before the board exists, so the count is in place whenever the board reads it.
  frame::SaveStore::SetRebirthCount(c.rebirths);
  Tsunami_LeaderBoard& board = MakeBoard();
  board.SetPlayerRow(c.value);
  EXPECT_EQ(Column(board.txtIndex), c.ranks);
}

// The middle entry is the player's rank: 1000 for value 0 without rebirths. Values 400 and 5000
// both give 600, so a higher value stops improving the rank.
INSTANTIATE_TEST_SUITE_P(
    Values, LeaderBoardRankTest,
    ::testing::Values(RankCase{0, 0, {"998", "999", "1000", "1001", "1002"}},
                      RankCase{100, 1, {"798", "799", "800", "801", "802"}},
                      RankCase{400, 0, {"598", "599", "600", "601", "602"}},
                      RankCase{5000, 0, {"598", "599", "600", "601", "602"}},
                      RankCase{50, 3, {"798", "799", "800", "801", "802"}}));

TEST_F(LeaderBoardTest, TheRowsSurroundThePlayersSpeedLevel) {
  Tsunami_LeaderBoard& board = MakeBoard();
  speed_->AddSpeedLevels(5);
  board.RefreshFromSpeed();
  EXPECT_EQ(Column(board.txtValue),
            (std::vector<std::string>{"27 speed", "26 speed", "25", "24 speed", "23 speed"}));
  EXPECT_EQ(board.txtName[2]->text(), gameplay::General_LeaderBoard::kDefaultPlayerName);
  std::set<std::string> rivals;
  for (int row : {0, 1, 3, 4}) rivals.insert(board.txtName[static_cast<std::size_t>(row)]->text());
  EXPECT_EQ(rivals.size(), 4u);
  for (const std::string& name : rivals) EXPECT_NE(name, "");
}

TEST_F(LeaderBoardTest, NamesAreDrawnAgainOnTheSixthUpdate) {
  // Made before the board, so that names drawn during its construction are counted too.
  CountingRandom random;
  Tsunami_LeaderBoard& board = MakeBoard();
  const int atStart = random.draws;
  ASSERT_GT(atStart, 0);
  // The value stays at 20, so the number of updates alone causes the redraw: five leave the draw
  // count unchanged, and the sixth draws and sets m_updateCount back to 0.
  for (int update = 1; update <= 5; ++update) board.SetPlayerRow(20);
  EXPECT_EQ(random.draws, atStart);
  EXPECT_EQ(board.m_updateCount, 5);
  board.SetPlayerRow(20);
  EXPECT_GT(random.draws, atStart);
  EXPECT_EQ(board.m_updateCount, 0);
}

}  // namespace
}  // namespace tsunami::testing
