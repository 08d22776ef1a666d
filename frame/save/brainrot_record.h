#pragma once
// The saved text of one brainrot: four decimal integers joined by '_',
// id_mutation_level_eventType ("12_3_1_0"); an empty slot is "-1_0_0_0".

#include <string>
#include <string_view>

namespace frame {

struct BrainrotRecord {
  int id = -1;       // position in the brainrot table; below 0 = no brainrot
  int mutation = 0;  // a Brainrot_Mutation value (0..9)
  int level = 0;
  int eventType = 0;  // a Brainrot_EventAdminType value (0..1)

  bool Empty() const { return id < 0; }
  friend bool operator==(const BrainrotRecord&, const BrainrotRecord&) = default;

  std::string ToText() const;

  // A text of exactly four parts gives its id (or the empty record when the
  // id is not an integer), mutation and event type when they are defined
  // values (by integer or name; anything else reads as 0), and level when it
  // is an integer (else 0). Any other text gives the empty record. malformed,
  // when given, is set when the text was not absent but not a clean record.
  static BrainrotRecord Parse(std::string_view text, bool* malformed = nullptr);
};

}  // namespace frame
