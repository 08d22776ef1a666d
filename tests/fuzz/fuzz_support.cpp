/*
 * Gives the fuzz targets a muted log, one temporary folder per process and a way to put input
 * bytes on disk. The data root sits inside the scratch folder, and both paths are function-local
 * statics, so the first call does the setup and later calls return the same path.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/data/data_assets.h"

namespace hub_fuzz {

void QuietLogs() {
  if (std::getenv("HUB_FUZZ_LOGS")) return;
  engine::Log::SetStderrEnabled(false);
  engine::Log::SetDebugEnabled(false);
}

const std::filesystem::path& ScratchDir() {
  // Never destroyed, so that the exit handler that removes it still has it.
  static const std::filesystem::path* const dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "hub-fuzz-XXXXXX").string();
    // Replaces the X's in the pattern in place, so afterwards the string holds the real folder
    // name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return new std::filesystem::path(pattern);
  }();
  static const bool removedAtExit = (std::atexit([] {
                                       std::error_code ec;
                                       // The error_code form reports a failed removal without
                                       // throwing, since an exception leaving an exit handler
                                       // would end the process through terminate.
                                       std::filesystem::remove_all(*dir, ec);
                                     }) == 0);
  (void)removedAtExit;
  return *dir;
}

void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

const std::filesystem::path& ScratchDataRoot() {
  static const std::filesystem::path root = [] {
    QuietLogs();
    std::filesystem::path dir = ScratchDir() / "data";
    engine::DataAssets::SetRoot(dir.string());
    return dir;
  }();
  return root;
}

}  // namespace hub_fuzz
