#pragma once
// The counters of one wallet (its total and the potential money of the
// current climb or jump), and the money text writers that many UIs use.
//
// Money texts follow the shared number rules (GameUtils): below 1000 the
// value plainly, from 1000 the value divided by the largest power of 1000 it
// reaches with that power's suffix, one truncated decimal only where the
// first decimal digit is not 0. Writers fill the text through a reused
// buffer, so a counter written every frame allocates nothing once the buffer
// has grown.
//
//   MoneyView::FormatMoney(1500.0, label);          // "1.5K"
//   MoneyView::FormatMoney(12.5, label, false);     // "12.5"
//   MoneyView::FormatPair(3, 10, label, true);      // "3/10"

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace frame {

class MoneyView : public engine::Component {
 public:
  // Between the two values of FormatPair.
  static constexpr std::string_view PairSeparator = "/";

  // Scene data, set before the component awakes.
  engine::Ref<engine::Text> m_jumpCoinTxt;           // potential money
  engine::Ref<engine::Text> m_totalCoinTxt;          // the wallet's total
  engine::Ref<engine::Text> m_multiplierTxt;         // kept for the games; not written here
  engine::Ref<engine::GameObject> m_jumpCoinObject;  // holds the jump-coin counter

  // 0 or less hides the jump-coin counter; a positive value shows it as a
  // whole number.
  void ShowPotential(double value);

  // Below 1000: with one decimal when the value has tenths and integerOnly
  // is off, else the whole part. From 1000 the abbreviated form, whatever
  // integerOnly says.
  static void FormatMoney(double value, engine::Text& text, bool integerOnly = true);
  // The abbreviated value ({0}, a double) and its suffix ({1}) through the
  // caller's format, e.g. "{0:.2f}{1}". A format that does not fit those
  // two arguments is logged and the value written as FormatMoney does.
  static void FormatMoneyWith(double value, engine::Text& text, std::string_view format);
  // Below 1000: the whole part when the value is whole or integerOnly, else
  // the value truncated to one decimal (12.97 gives "12.9", 12.05 "12.0").
  // From 1000: the abbreviated value truncated to one decimal when it has a
  // fraction, else whole, and its suffix (1999 gives "1.9K", 2000 "2K").
  static std::string ToShortString(double value, bool integerOnly);
  // ToShortString appended to out.
  static void AppendShortString(double value, bool integerOnly, std::string& out);
  // "a/b" of the two short strings (counters of the form current of
  // required).
  static void FormatPair(double a, double b, engine::Text& text, bool integerOnly);
};

}  // namespace frame
