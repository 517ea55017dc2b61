#pragma once

#include <cstdint>
#include <string>

namespace tabiji {

// The game's named constants. Decimal values are the nearest single-precision
// floats. Several are kept although nothing reads them: they are part of the
// table the designers tune.
struct MagicNum {
  static constexpr int32_t SKIPTIME = 5;
  static constexpr float TREASURE_EVENT = 0.2f;
  static constexpr float ELITE_EVENT = 0.1f;
  static constexpr int32_t ADVENTURE_MAX_TIME = 28800;
  static constexpr int32_t EVENT_TIME = 1;
  static constexpr float DROP_0 = 0.1f;
  static constexpr float DROP_1 = 0.03f;
  static constexpr float DROP_2 = 0.01f;
  static constexpr float DROP_3 = 0.003f;
  static constexpr float DROP_4 = 0.001f;
  static constexpr float DROP_PLUS1 = 0.1f;
  static constexpr float DROP_PLUS2 = 0.01f;
  static constexpr float DROP_PLUS3 = 0.001f;
  static constexpr int32_t ING_TENSEI = 888;
  static constexpr int32_t BASE_SEC = 300;
  // Cumulative thresholds of one rarity scale: below 0.01 is the best grade,
  // below 0.03 the next, and so on.
  static constexpr float COMMON_GOOD = 0.3f;
  static constexpr float COMMON_GREAT = 0.1f;
  static constexpr float COMMON_EPIC = 0.03f;
  static constexpr float COMMON_GOD = 0.01f;
  static inline const std::string NOSTONE = "石が足りません";
  static inline const std::string WORD1 = "召喚券が足りません";
  static inline const std::string WORD2 = "初回クリア報酬:召喚券";
  static inline const std::string WORD3 = "召喚クールタイム中です";
  static inline const std::string WORD4 = "召喚可能";
  static inline const std::string WORD5;
  static inline const std::string WORD6;
  static inline const std::string WORD7;
  static inline const std::string WORD11 = "完了";
  static inline const std::string WORD12 = "中止";
  static inline const std::string WORD13 = "スキップしますか?\n消費<sprite=1>:";
  static inline const std::string WORD14 = "中止";
  static inline const std::string WORD15 = "中止";
  static inline const std::string WORD16 = "中止";
};

}  // namespace tabiji
