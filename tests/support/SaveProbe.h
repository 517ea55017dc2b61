#pragma once

#include <sqlite3.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/save/SqliteSaveStore.h"

namespace tabiji::test {

// Every entry of a store as it would load, key by key.
std::map<std::string, nlohmann::json> Dump(engine::SqliteSaveStore& store);

// Raw SQL on a save file, as damage or another program would write it; the
// connection knows entry_checksum(file, tag, text). With `keepLog` the log is
// left behind unfolded, as by a run that was killed.
void RawExec(const std::string& path, const std::string& sql, bool keepLog = false);

// Sets an entry's stored text as it stands, with the checksum that text would
// have: a value that is sound as stored but not as a save.
void PlantEntry(const std::string& path, const std::string& key, const std::string& text);

// The dialog's paths in the game's scene.
inline constexpr const char* CONFIRM_PANEL = "Canvas/NortifyMgr/confirmPanel";
inline constexpr const char* CONFIRM_TEXT = "Canvas/NortifyMgr/confirmPanel/card/desc";
inline constexpr const char* CONFIRM_OK = "Canvas/NortifyMgr/confirmPanel/card/ok";

}  // namespace tabiji::test
