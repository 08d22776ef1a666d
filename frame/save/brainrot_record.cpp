/*
 * Turns a brainrot record into its saved text and back. ToText writes the fields as they stand,
 * with no range check. Parse splits first and then judges the parts: a wrong part count or an
 * unreadable id costs the whole record, while other bad parts fall back to 0.
 */
#include "frame/save/brainrot_record.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "frame/hooks/brainrot_enums.h"
#include "frame/util/text_numbers.h"

namespace frame {

std::string BrainrotRecord::ToText() const {
  return fmt::format("{}_{}_{}_{}", id, mutation, level, eventType);
}

BrainrotRecord BrainrotRecord::Parse(std::string_view text, bool* malformed) {
  if (malformed) *malformed = false;
  const BrainrotRecord empty;
  if (text.empty()) return empty;
  // Split at every '_', keeping empty parts; more than four is malformed.
  std::array<std::string_view, 4> parts;
  std::size_t count = 0;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find('_', from);
    // Tested before the store, so a fifth part, as in "1_2_3_4_5", ends the loop with count 5
    // instead of writing past the array.
    if (count == parts.size()) {
      count = parts.size() + 1;
      break;
    }
    parts[count++] = text.substr(from, at == std::string_view::npos ? at : at - from);
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  if (count != parts.size()) {
    if (malformed) *malformed = true;
    return empty;
  }
  const std::optional<int> id = ParseWholeText<int>(parts[0]);
  if (!id) {
    if (malformed) *malformed = true;
    return empty;
  }
  const std::optional<Brainrot_Mutation> mutation = ParseMutation(parts[1]);
  const std::optional<int> level = ParseWholeText<int>(parts[2]);
  const std::optional<Brainrot_EventAdminType> eventType = ParseEventAdminType(parts[3]);
  // The record stays usable here: "12_3_x_0" gives id 12, mutation 3, level 0 and event type 0,
  // with malformed set.
  if (malformed) *malformed = !mutation || !level || !eventType;
  BrainrotRecord record;
  record.id = *id;
  record.mutation = mutation ? static_cast<int>(*mutation) : 0;
  record.level = level.value_or(0);
  record.eventType = eventType ? static_cast<int>(*eventType) : 0;
  return record;
}

}  // namespace frame
