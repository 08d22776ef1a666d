#include "engine/data/json_fields.h"

#include <fmt/format.h>

#include <array>

namespace engine {

DataError::DataError(const nlohmann::json& where, std::string message)
    : std::runtime_error(std::move(message)), where_(&where) {}

DataError::DataError(const nlohmann::json& where, std::string_view field, std::string message)
    : std::runtime_error(std::move(message)), where_(&where), field_(field) {}

namespace detail {

const nlohmann::json* FindMember(const nlohmann::json& j, std::string_view name) {
  if (!j.is_object()) {
    throw DataError(j,
                    fmt::format("expected an object with field '{}', got {}", name, j.type_name()));
  }
  const auto it = j.find(name);
  return it == j.end() ? nullptr : &*it;
}

const nlohmann::json& RequireMember(const nlohmann::json& j, std::string_view name) {
  const nlohmann::json* value = FindMember(j, name);
  if (value == nullptr) throw DataError(j, name, fmt::format("missing required field '{}'", name));
  return *value;
}

}  // namespace detail

namespace {

// Reads N floats from [a, b, ...] or from the members names of an object.
template <std::size_t N>
std::array<float, N> ReadFloats(const nlohmann::json& j, const std::array<const char*, N>& names,
                                std::string_view what) {
  std::array<float, N> out{};
  if (j.is_array()) {
    if (j.size() != N) {
      throw DataError(j, fmt::format("expected {} of {} numbers, got {}", what, N, j.dump()));
    }
    for (std::size_t i = 0; i < N; ++i) detail::ReadValue(j[i], std::to_string(i), j, out[i]);
  } else if (j.is_object()) {
    for (std::size_t i = 0; i < N; ++i) ReadField(j, names[i], out[i]);
  } else {
    throw DataError(j, fmt::format("expected {} (array or object), got {}", what, j.dump()));
  }
  return out;
}

}  // namespace

void from_json(const nlohmann::json& j, Color& color) {
  if (j.is_string()) {
    const std::optional<Color> parsed = Color::FromHex(j.get_ref<const std::string&>());
    if (!parsed) {
      throw DataError(
          j, fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got {}", j.dump()));
    }
    color = *parsed;
  } else if (j.is_array() && j.size() == 4) {
    const auto c = ReadFloats<4>(j, {"r", "g", "b", "a"}, "a colour");
    color = Color{c[0], c[1], c[2], c[3]};
  } else {
    const auto c = ReadFloats<3>(j, {"r", "g", "b"}, "a colour");
    color = Color{c[0], c[1], c[2], 1.0f};
    if (j.is_object()) ReadOptional(j, "a", color.a, 1.0f);
  }
}

}  // namespace engine

namespace nlohmann {

void adl_serializer<glm::vec2>::from_json(const json& j, glm::vec2& v) {
  const auto c = engine::ReadFloats<2>(j, {"x", "y"}, "a 2D vector");
  v = glm::vec2(c[0], c[1]);
}

void adl_serializer<glm::vec3>::from_json(const json& j, glm::vec3& v) {
  const auto c = engine::ReadFloats<3>(j, {"x", "y", "z"}, "a 3D vector");
  v = glm::vec3(c[0], c[1], c[2]);
}

}  // namespace nlohmann
