#include "engine/data/json_read.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kPreviewLength = 60;

// The deepest nesting of arrays and objects in text, counted outside
// strings (and comments when allowed); stops counting at limit + 1.
std::size_t NestingDepth(std::string_view text, bool comments, std::size_t limit) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
    } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 1;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

// Builds the document as the library does and keeps the dotted path of the
// member being read, so that a failure names its field.
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
  using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

 public:
  explicit DocumentBuilder(nlohmann::json& root) : Base(root, /*allow_exceptions=*/false) {}

  bool start_object(std::size_t size) {
    path_.emplace_back();
    return Base::start_object(size);
  }
  bool key(std::string& name) {
    if (!path_.empty()) path_.back() = name;
    return Base::key(name);
  }
  bool end_object() {
    if (!path_.empty()) path_.pop_back();
    return Base::end_object();
  }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& e) {
    error_ = JsonErrorText(e.what());
    std::string field;
    for (const std::string& part : path_) {
      if (part.empty()) continue;
      field += field.empty() ? part : "." + part;
    }
    if (!field.empty()) error_ += fmt::format(" (in field \"{}\")", field);
    return Base::parse_error(position, token, e);
  }

  const std::string& error() const { return error_; }

 private:
  std::vector<std::string> path_;
  std::string error_;
};

}  // namespace

std::string JsonErrorText(std::string_view what, std::string* pointer) {
  if (what.starts_with("[json.exception.")) {
    if (const std::size_t close = what.find("] "); close != std::string_view::npos) {
      what.remove_prefix(close + 2);
    }
  }
  if (what.starts_with('(')) {
    if (const std::size_t close = what.find(") "); close != std::string_view::npos) {
      if (pointer) *pointer = std::string(what.substr(1, close - 1));
      what.remove_prefix(close + 2);
    }
  }
  return std::string(what);
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error,
                                        JsonParseOptions options) {
  if (NestingDepth(text, options.comments, options.maxDepth) > options.maxDepth) {
    error = fmt::format("nested deeper than {} levels", options.maxDepth);
    return std::nullopt;
  }
  try {
    nlohmann::json document;
    DocumentBuilder builder(document);
    if (nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json,
                                  /*strict=*/true, options.comments)) {
      return document;
    }
    error = builder.error().empty() ? "not a JSON document" : builder.error();
  } catch (const std::exception& e) {
    error = e.what();
  }
  return std::nullopt;
}

std::string JsonPreview(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > kPreviewLength) {
    text.resize(kPreviewLength);
    text += "...";
  }
  return text;
}

}  // namespace engine
