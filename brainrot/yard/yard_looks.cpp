/*
 * Gives scenes built in code their simple looks, by turning a table of named colours into
 * materials in the runtime's library or by building a two-object text label, with no state kept
 * between calls.
 */
#include "brainrot/yard/yard_looks.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "brainrot/entity/billboard_registrant.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/data/json_fields.h"
#include "engine/render/material.h"
#include "engine/render/material_library.h"

namespace brainrot {

void RegisterColourMaterials(engine::Runtime& runtime,
                             const std::map<std::string, std::string>& materials,
                             std::string_view file) {
  auto& library = runtime.Service<engine::MaterialLibrary>();
  for (const auto& [name, colour] : materials) {
    // White is set before parsing, so an entry whose parse throws is still registered and the loop
    // goes on to the next name.
    engine::Color color = engine::Color::White();
    try {
      engine::from_json(nlohmann::json(colour), color);
    } catch (const std::exception&) {
      engine::Log::Error("Materials", "{}: materials.{}: \"{}\" is not a colour; white is used",
                         file, name, colour);
    }
    auto material = engine::Material::Create(name);
    material->SetColor(color);
    library.Register(material);
  }
}

engine::WorldText& AddBillboardLabel(engine::Runtime& runtime, const std::string& text,
                                     const engine::Vec3& at, const engine::Color& color,
                                     int fontSize) {
  engine::GameObject& go = runtime.CreateGameObject("Label " + text);
  go.transform().SetPosition(at);
  go.AddComponent<BillboardRegistrant>();
  engine::GameObject& textObject = runtime.CreateGameObject("Text", &go.transform());
  // The half turn sits on the child, apart from the parent that carries the billboard, so it
  // remains as an offset however the parent is turned. To move the label, move the parent.
  textObject.transform().SetLocalRotation(
      engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
  auto& label = textObject.AddComponent<engine::WorldText>();
  label.SetText(text);
  label.SetColor(color);
  label.SetFontSize(fontSize);
  label.SetCharacterSize(0.2f);
  return label;
}

}  // namespace brainrot
