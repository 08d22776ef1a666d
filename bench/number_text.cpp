// Number texts of counters that change every frame. Figures to reach on the
// development machine:
//   BM_SetNumberText   at most 40 ns per text, and no allocation once the
//                      string has grown (the "allocs" counter stays 0)
//   BM_WriteNumber     at most 60 ns per text, no allocation either
// BM_FormatNumber returns a new string per text, for comparison.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "frame/game_utils/game_utils.h"

namespace {

using frame::GameUtils;

constexpr std::array<std::int64_t, 8> kIntegers = {7,      999,     1050,       1100,
                                                   999999, 2500000, 1999999999, 987654321012};
constexpr std::array<double, 8> kDoubles = {7.25,   999.0, 1050.0, 1100.0,
                                            999999, 2.5e6, 1.9e9,  4.5e27};

// Runs write(i, text) into one reused string and counts how often its
// storage moved (an allocation).
template <typename Write>
void RunWriter(benchmark::State& state, Write write) {
  std::string text;
  text.reserve(32);
  const char* storage = text.data();
  std::int64_t reallocations = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    write(i++, text);
    benchmark::DoNotOptimize(text.data());
    if (text.data() != storage) {
      ++reallocations;
      storage = text.data();
    }
  }
  state.counters["allocs"] = static_cast<double>(reallocations);
}

void BM_SetNumberText(benchmark::State& state) {
  RunWriter(state, [](std::size_t i, std::string& text) {
    GameUtils::SetNumberText(kIntegers[i % kIntegers.size()], text, true);
  });
}
BENCHMARK(BM_SetNumberText);

void BM_WriteNumber(benchmark::State& state) {
  RunWriter(state, [](std::size_t i, std::string& text) {
    GameUtils::WriteNumber(kDoubles[i % kDoubles.size()], false, text);
  });
}
BENCHMARK(BM_WriteNumber);

void BM_FormatNumber(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = GameUtils::FormatNumber(kDoubles[i++ % kDoubles.size()], false);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatNumber);

}  // namespace
