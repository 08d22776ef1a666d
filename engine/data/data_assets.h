#pragma once
// Read-only records loaded from JSON files below the data folder.
//
//   struct EnemyDef { std::string name; float speed; };
//   void from_json(const nlohmann::json& j, EnemyDef& e);   // found by ADL
//   const EnemyDef* def = DataAssets::Load<EnemyDef>("enemies/slime.json");
//
// Load parses the file, converts it with from_json and keeps the record:
// later loads of the same path and type return the same pointer. A missing
// file, invalid JSON or a field that does not fit logs one error line naming
// the file and the field's JSON pointer and returns nullptr; Load never
// throws. Failures are not cached, so a fixed file loads on the next call.
//
// Pointers stay valid until ClearCache() or SetRoot(); Register never
// invalidates an earlier pointer. Thread-safe.
//
// The data folder is, in order: the folder given to SetRoot, else
// $HUB_DATA_ASSETS, else the data folder found beside the program
// (engine/data/data_root.h).

#include "engine/data/json_fields.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

class DataAssets {
 public:
  static std::string Root();
  // An empty path returns to the default. Clears the cache.
  static void SetRoot(std::string path);

  template <typename T>
  static const T* Load(std::string_view relativePath);
  // The parsed document itself.
  static const nlohmann::json* LoadJson(std::string_view relativePath);

  // Installs value as the asset at relativePath for type T, replacing a
  // loaded or registered one (whose pointer stays valid until ClearCache).
  template <typename T>
  static const T* Register(std::string_view relativePath, T value);

  static void ClearCache();

 private:
  static const void* Find(std::string_view relativePath, std::type_index type);
  // Keeps value; when an entry exists, replace decides whether it is
  // replaced or returned instead.
  static const void* Insert(std::string_view relativePath, std::type_index type,
                            std::shared_ptr<const void> value, bool replace);
  // Reads and parses the file; logs and returns nullptr on failure.
  static std::unique_ptr<nlohmann::json> ReadDocument(std::string_view relativePath);
  static void ReportConversionError(std::string_view relativePath, const nlohmann::json& document,
                                    const std::exception_ptr& error);
};

template <typename T>
const T* DataAssets::Load(std::string_view relativePath) {
  if (const void* cached = Find(relativePath, typeid(T))) return static_cast<const T*>(cached);
  const std::unique_ptr<nlohmann::json> document = ReadDocument(relativePath);
  if (!document) return nullptr;
  std::shared_ptr<const T> value;
  try {
    value = std::make_shared<const T>(document->template get<T>());
  } catch (...) {
    ReportConversionError(relativePath, *document, std::current_exception());
    return nullptr;
  }
  return static_cast<const T*>(Insert(relativePath, typeid(T), std::move(value), false));
}

template <typename T>
const T* DataAssets::Register(std::string_view relativePath, T value) {
  return static_cast<const T*>(
      Insert(relativePath, typeid(T), std::make_shared<const T>(std::move(value)), true));
}

}  // namespace engine
