/*
 * Keeps one borrowed receiver pointer per runtime, which Install sets and Find reads.
 */
#include "engine/input/pointer_receiver.h"

namespace engine {

void PointerReceiverSlot::Install(Runtime& runtime, PointerReceiver* receiver) {
  runtime.Service<PointerReceiverSlot>().receiver_ = receiver;
}

void PointerReceiverSlot::Uninstall(Runtime& runtime, const PointerReceiver* receiver) {
  PointerReceiverSlot* slot = runtime.FindService<PointerReceiverSlot>();
  // The comparison keeps a receiver that leaves late from clearing the one that has since replaced
  // it.
  if (slot && slot->receiver_ == receiver) slot->receiver_ = nullptr;
}

PointerReceiver* PointerReceiverSlot::Find(const Runtime& runtime) {
  const PointerReceiverSlot* slot = runtime.FindService<PointerReceiverSlot>();
  return slot ? slot->receiver_ : nullptr;
}

}  // namespace engine
