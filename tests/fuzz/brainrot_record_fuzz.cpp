// The saved text of a brainrot: any text reads as a record, and a record's
// own text reads back as the same record.
#include <cstdlib>

#include "frame/save/brainrot_record.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool malformed = false;
  const frame::BrainrotRecord record =
      frame::BrainrotRecord::Parse(hub_fuzz::AsText(data, size), &malformed);
  bool again = false;
  if (frame::BrainrotRecord::Parse(record.ToText(), &again) != record || again) std::abort();
  return 0;
}
