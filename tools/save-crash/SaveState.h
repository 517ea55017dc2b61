#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class SaveStore;
}

namespace tabiji::crash {

// Every entry of the game's save as the store reads it now, an action's
// uncommitted writes included; and one number that stands for it.
std::map<std::string, nlohmann::json> ReadAll(engine::SaveStore& store);
uint64_t Fingerprint(const std::map<std::string, nlohmann::json>& entries);

}  // namespace tabiji::crash
