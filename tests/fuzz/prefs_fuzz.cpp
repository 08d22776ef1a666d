// The preference file: any bytes open as a store (a file that is not a
// usable database is moved aside and a fresh one started), its values read,
// and a value committed to it reads back after reopening.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/prefs/preference_store.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The keys of the seed files, so that reads meet stored rows of each type.
constexpr const char* kKeys[] = {"coins", "volume", "name", "level", "missing"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (hub_fuzz::QuietLogs(), true);
  (void)quiet;
  static const std::filesystem::path dir = hub_fuzz::ScratchDir() / "prefs";
  static const std::string path = (dir / "prefs.sqlite").string();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);  // with the files moved aside last time
  hub_fuzz::WriteFile(path, data, size);
  bool committed = false;
  {
    engine::PreferenceStore store(path);
    for (const char* key : kKeys) {
      store.HasKey(key);
      store.GetInt(key);
      store.GetFloat(key);
      store.GetString(key);
    }
    store.SetInt("written", 1234567);
    store.SetString("name", "fuzz");
    committed = store.IsPersistent() && store.Commit();
  }
  if (committed) {
    engine::PreferenceStore again(path);
    if (again.GetInt("written") != 1234567 || again.GetString("name") != "fuzz") std::abort();
  }
  return 0;
}
