#pragma once
// A fresh folder under the system's temporary directory, removed on destruction.

#include <string>
#include <vector>

namespace engine::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Names of the folder's entries, sorted.
  std::vector<std::string> List() const;

 private:
  std::string path_;
};

}  // namespace engine::testing
