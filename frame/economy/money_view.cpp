#include "frame/economy/money_view.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "engine/core/log.h"
#include "frame/game_utils/game_utils.h"

namespace frame {
namespace {

constexpr const char* kContext = "MoneyView";

// One buffer shared by the writers (main thread only): it grows to the
// longest text once and is reused after that.
std::string& Scratch() {
  static std::string buffer;
  buffer.clear();
  return buffer;
}

// The whole part, truncated toward zero ("-0" never appears).
void AppendWhole(std::string& out, double v) {
  fmt::format_to(std::back_inserter(out), "{:.0f}", std::trunc(v) + 0.0);
}

// The value truncated toward zero to one decimal. Dividing the truncated
// tenths by 10 gives the double nearest to that decimal, which the fixed
// format then writes exactly.
void AppendTenths(std::string& out, double v) {
  fmt::format_to(std::back_inserter(out), "{:.1f}", std::trunc(v * 10.0) / 10.0 + 0.0);
}

bool IsWhole(double v) {
  return std::trunc(v) == v;
}

}  // namespace

void MoneyView::ShowPotential(double value) {
  engine::GameObject* counter = m_jumpCoinObject.Get();
  if (!(value > 0.0)) {
    if (counter && counter->activeSelf()) counter->SetActive(false);
    return;
  }
  if (counter && !counter->activeSelf()) counter->SetActive(true);
  if (engine::Text* text = m_jumpCoinTxt.Get()) FormatMoney(value, *text, true);
}

void MoneyView::FormatMoney(double value, engine::Text& text, bool integerOnly) {
  std::string& buffer = Scratch();
  GameUtils::WriteNumber(value, integerOnly, buffer);
  text.SetText(buffer);
}

void MoneyView::FormatMoneyWith(double value, engine::Text& text, std::string_view format) {
  const GameUtils::Abbreviation a = GameUtils::Abbreviate(value);
  std::string& buffer = Scratch();
  try {
    fmt::format_to(std::back_inserter(buffer), fmt::runtime(format), a.scaled,
                   GameUtils::Suffixes[static_cast<std::size_t>(a.index)]);
  } catch (const fmt::format_error& e) {
    engine::Log::Warning(kContext, "money format \"{}\" does not fit a number and a suffix: {}",
                         format, e.what());
    GameUtils::WriteNumber(value, true, buffer);
  }
  text.SetText(buffer);
}

void MoneyView::AppendShortString(double value, bool integerOnly, std::string& out) {
  if (!(value >= 1000.0)) {
    if (integerOnly || IsWhole(value)) {
      AppendWhole(out, value);
    } else {
      AppendTenths(out, value);
    }
    return;
  }
  const GameUtils::Abbreviation a = GameUtils::Abbreviate(value);
  if (IsWhole(a.scaled)) {
    AppendWhole(out, a.scaled);
  } else {
    AppendTenths(out, a.scaled);
  }
  out.append(GameUtils::Suffixes[static_cast<std::size_t>(a.index)]);
}

std::string MoneyView::ToShortString(double value, bool integerOnly) {
  std::string text;
  AppendShortString(value, integerOnly, text);
  return text;
}

void MoneyView::FormatPair(double a, double b, engine::Text& text, bool integerOnly) {
  std::string& buffer = Scratch();
  AppendShortString(a, integerOnly, buffer);
  buffer.append(PairSeparator);
  AppendShortString(b, integerOnly, buffer);
  text.SetText(buffer);
}

}  // namespace frame
