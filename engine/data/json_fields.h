#pragma once
// Helpers for from_json functions of data assets, so that a bad asset is
// reported with the field that is wrong:
//
//   void from_json(const nlohmann::json& j, EnemyDef& e) {
//     ReadField(j, "name", e.name);                 // required
//     ReadOptional(j, "speed", e.speed, 3.0f);      // default when absent
//     ReadOptional(j, "tint", e.tint, Color::White());
//   }
//
// Errors are thrown (DataError, or the JSON library's own errors, which
// carry the JSON pointer of the value) and caught by DataAssets::Load, which
// logs them and returns nullptr. Integer fields reject fractions and values
// out of the field's range instead of truncating them; floating-point fields
// reject values that are not finite or do not fit.
//
// Also converts JSON to Vec2 / Vec3 ([x, y, z] or {"x":..,"y":..,"z":..})
// and Color ("#RRGGBB", "#RRGGBBAA", [r, g, b(, a)] or {"r":..,.."a"?}).

#include "engine/data/json_read.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// A value of a data asset that does not fit its record. where is the JSON
// value at fault (inside the parsed document); field, when not empty, is the
// member of where that is missing or wrong.
class DataError : public std::runtime_error {
 public:
  DataError(const nlohmann::json& where, std::string message);
  DataError(const nlohmann::json& where, std::string_view field, std::string message);

  const nlohmann::json* Where() const { return where_; }
  const std::string& Field() const { return field_; }

 private:
  const nlohmann::json* where_;
  std::string field_;
};

namespace detail {

// The member name of the object j; throws when j is not an object or, for
// RequireMember, when the member is absent.
const nlohmann::json& RequireMember(const nlohmann::json& j, std::string_view name);
const nlohmann::json* FindMember(const nlohmann::json& j, std::string_view name);

template <typename T>
void ReadValue(const nlohmann::json& value, std::string_view name, const nlohmann::json& owner,
               T& out) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (!value.is_number_integer()) {
      throw DataError(owner, name, "expected an integer, got " + JsonPreview(value));
    }
    const std::optional<T> v = JsonAs<T>(value);
    if (!v) throw DataError(owner, name, "integer " + JsonPreview(value) + " is out of range");
    out = *v;
  } else if constexpr (std::is_floating_point_v<T>) {
    const std::optional<T> v = JsonAs<T>(value);
    if (!v) {
      throw DataError(owner, name, "expected a finite number, got " + JsonPreview(value));
    }
    out = *v;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) {
      throw DataError(owner, name, "expected a boolean (true or false), got " + JsonPreview(value));
    }
    out = value.get<bool>();
  } else {
    value.get_to(out);
  }
}

}  // namespace detail

// Reads the required member name of the object j into out.
template <typename T>
void ReadField(const nlohmann::json& j, std::string_view name, T& out) {
  detail::ReadValue(detail::RequireMember(j, name), name, j, out);
}

// Reads the member name when present, else sets out to fallback. A member
// that is present but of the wrong type is an error, not a default.
template <typename T, typename U>
void ReadOptional(const nlohmann::json& j, std::string_view name, T& out, U&& fallback) {
  if (const nlohmann::json* value = detail::FindMember(j, name)) {
    detail::ReadValue(*value, name, j, out);
  } else {
    out = std::forward<U>(fallback);
  }
}

void from_json(const nlohmann::json& j, Color& color);

}  // namespace engine

namespace nlohmann {

template <>
struct adl_serializer<glm::vec2> {
  static void from_json(const json& j, glm::vec2& v);
};

template <>
struct adl_serializer<glm::vec3> {
  static void from_json(const json& j, glm::vec3& v);
};

}  // namespace nlohmann
