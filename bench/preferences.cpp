// Preference store hot paths. The save store writes every value through the
// moment it changes, many times per frame, and the runtime commits at the end
// of every frame. Figures each case must reach on the development machine
// (release build):
//   SetInt on an existing key ............ <= 100 ns
//   SetString on an existing key ......... <= 100 ns
//   GetInt ............................... <= 100 ns
//   1000 sets + end-of-frame commit ...... <= 1 ms (real file, WAL)
// Each case prints its figure as its label and as the counter `limit_ns`.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace {

// A fresh folder under the system temp folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void SetLimit(benchmark::State& state, double limitNs, const char* label) {
  state.counters["limit_ns"] = limitNs;
  state.SetLabel(label);
}

// A file store holding a few hundred keys besides the measured one.
struct FilledStore {
  FilledStore() {
    for (int i = 0; i < 200; ++i) store.SetInt(fmt::format("filler_key_{}", i), i);
  }
  TempFolder folder;
  engine::PreferenceStore store{folder.File("prefs.sqlite")};
};

void BM_SetIntExistingKey(benchmark::State& state) {
  FilledStore filled;
  engine::PreferenceStore& store = filled.store;
  store.SetInt("lucky_pickaxe_id_3", 0);
  store.Commit();
  std::int32_t value = 0;
  for (auto _ : state) store.SetInt("lucky_pickaxe_id_3", ++value);
  SetLimit(state, 100, "must be <= 100 ns");
}
BENCHMARK(BM_SetIntExistingKey);

void BM_SetStringExistingKey(benchmark::State& state) {
  FilledStore filled;
  engine::PreferenceStore& store = filled.store;
  const std::string values[2] = {"12_3_1_0 base slot record A", "-1_0_0_0 base slot record B"};
  store.SetString("base_slot_record_4_2", values[0]);
  store.Commit();
  std::size_t i = 0;
  for (auto _ : state) store.SetString("base_slot_record_4_2", values[++i & 1]);
  SetLimit(state, 100, "must be <= 100 ns");
}
BENCHMARK(BM_SetStringExistingKey);

void BM_GetInt(benchmark::State& state) {
  FilledStore filled;
  engine::PreferenceStore& store = filled.store;
  store.SetInt("lucky_pickaxe_id_3", 7);
  store.Commit();
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("lucky_pickaxe_id_3", -1));
  SetLimit(state, 100, "must be <= 100 ns");
}
BENCHMARK(BM_GetInt);

// Worst case of a frame: 1000 different keys (ints, floats and texts) all
// changed, then the commit writes all of them in one transaction.
void BM_ThousandSetsAndCommit(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  TempFolder folder;
  engine::PreferenceStore store(folder.File("prefs.sqlite"));
  std::vector<std::string> keys;
  for (int i = 0; i < 1000; ++i) keys.push_back(fmt::format("minigame_value_{}_{}", i % 12, i));
  std::vector<std::string> texts;
  for (int i = 0; i < 16; ++i) texts.push_back(fmt::format("{}_{}_1_0", i, i % 10));
  std::int32_t frame = 0;
  bool allCommitted = true;
  double slowestUs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ++frame;
    for (int i = 0; i < 1000; ++i) {
      switch (i % 3) {
        case 0:
          store.SetInt(keys[i], frame + i);
          break;
        case 1:
          store.SetFloat(keys[i], static_cast<float>(frame) * 0.25f + i);
          break;
        default:
          store.SetString(keys[i], texts[(frame + i) & 15]);
          break;
      }
    }
    allCommitted &= store.Commit();
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    if (frame > 1) slowestUs = std::max(slowestUs, elapsed.count());  // the first adds the keys
  }
  if (!allCommitted) state.SkipWithError("a commit failed");
  // Informative: the slowest single frame. WAL checkpoints run in the
  // background; only a writer that never pauses, like this loop, meets the
  // in-place checkpoint that keeps the WAL bounded.
  state.counters["slowest_frame_us"] = slowestUs;
  SetLimit(state, 1e6, "must be <= 1 ms");
}
BENCHMARK(BM_ThousandSetsAndCommit)->Unit(benchmark::kMicrosecond);

}  // namespace
