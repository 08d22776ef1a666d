#include "engine/core/log.h"

int main() {
  engine::Log::Info("hub", "starting");
  return 0;
}
