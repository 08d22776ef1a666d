#pragma once
// The runtime's materials by name, as scene builders and data assets refer
// to them. Asking for a name nobody registered makes a plain white material
// of that name (and keeps it, so that later lookups share it).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/render/material.h"

namespace engine {

class MaterialLibrary : public RuntimeService {
 public:
  explicit MaterialLibrary(Runtime& /*runtime*/) {}

  // Replaces any material of the same name. A null material is ignored.
  void Register(std::shared_ptr<Material> material);
  std::shared_ptr<Material> Get(std::string_view name);
  std::shared_ptr<Material> Find(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

}  // namespace engine
