#pragma once
// Opening files of the profile and data folders without trusting what sits
// at their path. A named pipe, a device or a folder where a file is expected
// would block an open or a read forever (or fail in odd ways), so each of
// these checks the kind of the entry first and opens with O_NONBLOCK, then
// checks the opened descriptor again, so that an entry swapped in between
// cannot block either.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Empty when path is a regular file or absent; else why it cannot be used
// ("is a folder", "is a named pipe", ...). The reason is also given when
// the status cannot be read.
std::string NotARegularFile(const std::filesystem::path& path);

// The whole content of the regular file at path; nullopt with error set when
// it is absent, not a regular file or unreadable.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string& error);

// fopen for a file that must be regular or absent (mode "a", "ab", "w", "wb",
// "r" or "rb"); nullptr with error set otherwise. The FILE blocks normally
// once opened.
std::FILE* OpenRegularFile(const std::filesystem::path& path, const char* mode, std::string& error);

}  // namespace engine
