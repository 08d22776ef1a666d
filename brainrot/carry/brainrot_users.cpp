/*
 * Hands out user ids by list position and serves them through the directory, whose lookup callback
 * goes through the static Get.
 */
#include "brainrot/carry/brainrot_users.h"

namespace brainrot {

void BrainrotUsers::Awake() {
  m_users.clear();
  for (const engine::Ref<BrainrotCarrier>& ref : InitUsers) {
    BrainrotCarrier* carrier = ref.Get();
    if (carrier) carrier->UserId = static_cast<int>(m_users.size());
    // Pushed even when empty, so with entry 1 empty, entry 2 still gets id 2.
    m_users.push_back(ref);
  }
  BrainrotUserDirectory::Install(this, [](int userId) -> IBrainrotUser* { return Get(userId); });
}

void BrainrotUsers::OnDestroy() {
  m_users.clear();
  BrainrotUserDirectory::Uninstall(this);
}

BrainrotCarrier* BrainrotUsers::Get(int userId) {
  if (userId < 0 || userId >= static_cast<int>(m_users.size())) return nullptr;
  return m_users[static_cast<std::size_t>(userId)].Get();
}

}  // namespace brainrot
