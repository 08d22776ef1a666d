#pragma once
// Reading JSON that comes from outside the program (data assets, the device
// configuration, the remote configuration, saved records) without letting a
// bad document crash or hang the game.
//
// ParseJson never throws: a syntax error, a number too large for any type
// (1e999), nesting deeper than the limit or any other failure of the JSON
// library gives nullopt and a one-line reason. The depth limit also protects
// the recursive walks of the library (copy, compare, dump) from running out
// of stack on a document such as [[[[...]]]] a million deep.
//
// JsonAs converts one value to a C++ type only when it fits: integers must
// be whole and in the type's range, floating-point values finite and in
// range, texts texts and flags booleans; anything else is nullopt. Callers
// name the file and field in their log line and keep their default.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Deeper documents are refused; no data of the game nests nearly as deep.
inline constexpr std::size_t kMaxJsonDepth = 128;

struct JsonParseOptions {
  bool comments = false;  // allow // and /* */ comments
  std::size_t maxDepth = kMaxJsonDepth;
};

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error,
                                        JsonParseOptions options = {});

// The message of a JSON library exception without its "[json.exception.x.n] "
// prefix; a "(/pointer) " that follows it goes to pointer when given.
std::string JsonErrorText(std::string_view what, std::string* pointer = nullptr);

template <typename T>
std::optional<T> JsonAs(const nlohmann::json& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) {
      const auto v = value.get<std::uint64_t>();
      if (std::in_range<T>(v)) return static_cast<T>(v);
    } else if (value.is_number_integer()) {
      const auto v = value.get<std::int64_t>();
      if (std::in_range<T>(v)) return static_cast<T>(v);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (value.is_number()) {
      const double v = value.get<double>();
      if (std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<T>::max())) {
        return static_cast<T>(v);
      }
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<std::string>();
  } else {
    static_assert(std::is_same_v<T, bool>, "JsonAs reads numbers, flags and texts");
  }
  return std::nullopt;
}

// The member key of value when value is an object and the member converts.
template <typename T>
std::optional<T> JsonMember(const nlohmann::json& value, std::string_view key) {
  if (!value.is_object()) return std::nullopt;
  const auto it = value.find(key);
  if (it == value.end()) return std::nullopt;
  return JsonAs<T>(*it);
}

// A short text of value for a log line: its JSON, cut after a few dozen
// characters.
std::string JsonPreview(const nlohmann::json& value);

}  // namespace engine
