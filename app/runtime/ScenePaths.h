#pragma once

#include <QString>
#include <array>

// The game scene's paths that the smoke tour visits and the skin tests reach, in
// one place, so that renaming an object in the scene means changing one line
// (which objects wear which skin is the skin's own table, qml/skin/Skins.qml).
namespace tabiji::app::paths {

inline const QString MENU = "Canvas/MenuCtr";
// The bottom menu's tabs, in menu order; each has a tab and a panel of that name.
inline constexpr std::array<const char*, 5> PANELS = {"quest", "status", "inventory", "generate",
                                                      "setting"};

inline QString Tab(const QString& name) {
  return MENU + "/menuTgls/" + name;
}
inline QString Panel(const QString& name) {
  return MENU + "/menuPanels/" + name;
}

inline const QString GENERATE = MENU + "/menuPanels/generate";
inline const QString INVENTORY = MENU + "/menuPanels/inventory";
inline const QString ITEM_VIEW = INVENTORY + "/itemView";
inline const QString STATUS = MENU + "/menuPanels/status";

inline const QString SETTING = MENU + "/menuPanels/setting";
inline const QString SETTING_MENU = SETTING + "/menu";
inline const QString REBIRTH_PANEL = SETTING + "/rebirthPanel";
inline const QString DEBUG_PANEL = "Canvas/DebugCtr";

inline const QString BATTLE = "Canvas/BattleWatch";
inline const QString BATTLE_ENEMIES = BATTLE + "/view/enemyAvatarParent";

inline const QString QUEST = MENU + "/menuPanels/quest";
inline const QString QUEST_AD = QUEST + "/adBtn";
inline const QString QUEST_PLACE = QUEST + "/map/placeParent/place1";
inline const QString QUEST_PLACE_PANEL = QUEST + "/placeDetailPanel";
// The running adventure's card at place 1.
inline const QString QUEST_CARD = QUEST + "/map/placeParent/place1/advSlot/QuestAdventure";
inline const QString ADVENTURE_EVENT = BATTLE + "/AdventureEventCtr/eventParentPanel";
inline const QString ADVENTURE_RESULT = "Canvas/AdventureCtr/resultPanel";
inline const QString BATTLE_SPEED = BATTLE + "/view/speedTgl";

inline const QString CONFIRM_DIALOG = "Canvas/NortifyMgr/confirmPanel";
inline const QString CONFIRM_OK = CONFIRM_DIALOG + "/card/ok";
inline const QString CONFIRM_CANCEL = CONFIRM_DIALOG + "/card/cancel";

}  // namespace tabiji::app::paths
