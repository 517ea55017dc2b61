#pragma once

#include <memory>
#include <nlohmann/json.hpp>

namespace tabiji {

class DB;
class Ingredient;

// One material stack in the save: [material id, count]. A material id that the
// content no longer has gives no stack (nullptr, with a log line): a stack
// without a template would break every later use of it. Throws SaveDecodeError
// for a value of another shape.
class IngredientSaveCodec {
 public:
  static constexpr size_t FIELD_COUNT = 2;

  static nlohmann::json Encode(const Ingredient& ingredient);
  static std::shared_ptr<Ingredient> Decode(const nlohmann::json& value, const DB& db);
};

}  // namespace tabiji
