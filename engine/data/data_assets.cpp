#include "engine/data/data_assets.h"

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/data/data_root.h"
#include "engine/data/json_read.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kLogContext = "DataAssets";

using Key = std::pair<std::string, std::type_index>;

struct Cache {
  std::mutex mutex;
  std::string rootOverride;
  std::map<Key, std::shared_ptr<const void>> entries;
  // Replaced by Register; kept so that earlier pointers stay valid.
  std::vector<std::shared_ptr<const void>> retired;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::string NormalizedPath(std::string_view relativePath) {
  return std::filesystem::path(relativePath).lexically_normal().generic_string();
}

std::filesystem::path FullPath(std::string_view relativePath) {
  return std::filesystem::path(DataAssets::Root()) / std::filesystem::path(relativePath);
}

std::string EscapePointerToken(const std::string& token) {
  std::string out;
  for (char c : token) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

// Appends to pointer the JSON pointer of target inside node; false when
// target is not part of node.
bool FindPointer(const nlohmann::json& node, const nlohmann::json* target, std::string& pointer) {
  if (&node == target) return true;
  const std::size_t length = pointer.size();
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      pointer += '/';
      pointer += EscapePointerToken(it.key());
      if (FindPointer(*it, target, pointer)) return true;
      pointer.resize(length);
    }
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) {
      pointer += '/';
      pointer += std::to_string(i);
      if (FindPointer(node[i], target, pointer)) return true;
      pointer.resize(length);
    }
  }
  return false;
}

}  // namespace

std::string DataAssets::Root() {
  {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (!cache.rootOverride.empty()) return cache.rootOverride;
  }
  if (const char* env = std::getenv("HUB_DATA_ASSETS"); env != nullptr && *env != '\0') return env;
  return DefaultDataRoot();
}

void DataAssets::SetRoot(std::string path) {
  {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.rootOverride = std::move(path);
  }
  ClearCache();
}

void DataAssets::ClearCache() {
  std::map<Key, std::shared_ptr<const void>> entries;
  std::vector<std::shared_ptr<const void>> retired;
  {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    entries.swap(cache.entries);
    retired.swap(cache.retired);
  }
  // The records are destroyed here, outside the lock.
}

const nlohmann::json* DataAssets::LoadJson(std::string_view relativePath) {
  const std::type_index type = typeid(nlohmann::json);
  if (const void* cached = Find(relativePath, type)) {
    return static_cast<const nlohmann::json*>(cached);
  }
  std::shared_ptr<const nlohmann::json> document = ReadDocument(relativePath);
  if (!document) return nullptr;
  return static_cast<const nlohmann::json*>(Insert(relativePath, type, std::move(document), false));
}

const void* DataAssets::Find(std::string_view relativePath, std::type_index type) {
  Key key{NormalizedPath(relativePath), type};
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  const auto it = cache.entries.find(key);
  return it == cache.entries.end() ? nullptr : it->second.get();
}

const void* DataAssets::Insert(std::string_view relativePath, std::type_index type,
                               std::shared_ptr<const void> value, bool replace) {
  Key key{NormalizedPath(relativePath), type};
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  auto [it, inserted] = cache.entries.try_emplace(std::move(key), value);
  if (!inserted && replace) {
    cache.retired.push_back(std::move(it->second));
    it->second = std::move(value);
  }
  // When another thread loaded the same asset first, its record wins.
  return it->second.get();
}

std::unique_ptr<nlohmann::json> DataAssets::ReadDocument(std::string_view relativePath) {
  const std::filesystem::path path = FullPath(relativePath);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    Log::Error(kLogContext, "{}: data asset not found", path.string());
    return nullptr;
  }
  std::string why;
  const std::optional<std::string> text = ReadRegularFile(path, why);
  if (!text) {
    Log::Error(kLogContext, "{}: data asset could not be read: {}", path.string(), why);
    return nullptr;
  }
  std::optional<nlohmann::json> document = ParseJson(*text, why);
  if (!document) {
    Log::Error(kLogContext, "{}: invalid JSON: {}", path.string(), why);
    return nullptr;
  }
  return std::make_unique<nlohmann::json>(std::move(*document));
}

void DataAssets::ReportConversionError(std::string_view relativePath,
                                       const nlohmann::json& document,
                                       const std::exception_ptr& error) {
  std::string pointer;
  std::string message;
  try {
    std::rethrow_exception(error);
  } catch (const DataError& e) {
    if (e.Where() != nullptr && FindPointer(document, e.Where(), pointer)) {
      if (!e.Field().empty()) pointer += "/" + EscapePointerToken(e.Field());
    } else if (!e.Field().empty()) {
      pointer = e.Field();  // a copied value: the field name is all we know
    }
    message = e.what();
  } catch (const nlohmann::json::exception& e) {
    message = JsonErrorText(e.what(), &pointer);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown error";
  }
  const std::string file = FullPath(relativePath).string();
  if (pointer.empty()) {
    Log::Error(kLogContext, "{}: {}", file, message);
  } else {
    Log::Error(kLogContext, "{}: field {}: {}", file, pointer, message);
  }
}

}  // namespace engine
