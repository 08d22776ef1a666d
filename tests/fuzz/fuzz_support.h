#pragma once
// What every fuzz target shares: log lines kept off stderr (the readers log
// every rejected input, which would drown the fuzzer's own output), a
// scratch folder of this process for the files a reader opens, and the
// input as text.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace hub_fuzz {

// Mutes the engine log (unless HUB_FUZZ_LOGS is set, to see what a
// replayed input made the reader say); call once, first thing in a target.
void QuietLogs();

// A folder of this process under the system's temporary directory, created
// on first use and removed when the process exits normally.
const std::filesystem::path& ScratchDir();

// Quiets the logs and makes a "data" folder in the scratch folder the
// game's data folder; returns it. For targets that read data assets.
const std::filesystem::path& ScratchDataRoot();

// Replaces the file's contents with the bytes (creating its folders).
void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace hub_fuzz
