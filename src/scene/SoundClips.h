#pragma once

#include <string_view>

namespace tabiji {

// The clip ids of the game's sounds. The front end plays assets/sounds/<id>.wav,
// which the project's sound script makes; tests read the ids from the headless
// players. Music is indexed by the places' music ids; 0 is the town.
struct SoundClips {
  static constexpr std::string_view BGMS[] = {
      "bgm_town", "bgm_meadow", "bgm_lake", "bgm_desert",
      "bgm_dark", "bgm_demon",  "bgm_boss", "bgm_final",
  };
  static constexpr std::string_view ATTACK = "se_attack";
  static constexpr std::string_view BUTTON = "se_button";
  static constexpr std::string_view HEAL = "se_heal";
  static constexpr std::string_view DEAD = "se_dead";
  static constexpr std::string_view CRIT = "se_crit";
  static constexpr std::string_view GUARD = "se_guard";
  static constexpr std::string_view EVADE = "se_evade";
  static constexpr std::string_view RARE_GET = "se_rare_get";
  static constexpr std::string_view WALKING2 = "se_walking";
  static constexpr std::string_view EVENT_SUCCESS = "se_event_success";
  static constexpr std::string_view EVENT_FAILED = "se_event_failed";
};

}  // namespace tabiji
