pragma Singleton
import QtQuick
import Tabiji

// The skin: the look of the game's own screens, each in a file of its own, found
// by the path of the object it dresses. The generic view (SceneObjectView) asks
// skinFor() once per object when it first builds; an object no entry names is
// drawn by the generic view alone. A skin item fills its object's view, gets the
// object and the view ("host"), and lists in `replaces` the generic parts it
// draws itself. Skins only draw: what shows, where and when is the scene's.
//
// To add a skin: write its file here in skin/ (required properties `object` and
// `host`, and `replaces`), then add one entry to `table` below: "path" is the
// object's path, where "*" stands for any one name and "**" for any run of
// names (none included); "skin" is the file's name without ".qml". The first
// entry that matches wins, so a narrower path goes above a wider one.
// A skin's file is loaded when an object first needs it, so the start-up loads
// the start screen's skins and no others.
// An entry for objects the game makes later (from a template) says "later":
// only its parent's path must exist when the scene is first drawn. A path the
// scene lacks is a warning, so a renamed object fails the tests instead of
// quietly losing its skin.
QtObject {
    id: skins
    readonly property list<SkinEntry> table: [
        // Wherever a screen shows an item.
        SkinEntry { path: "**/ItemIcon"; later: true; skin: "ItemIconView" },
        SkinEntry { path: "Canvas"; skin: "ScreenFrame" },
        SkinEntry { path: "Canvas/MenuCtr/menuTgls"; skin: "MenuBar" },
        SkinEntry { path: "Canvas/MenuCtr/menuTgls/*"; skin: "MenuTab" },
        // The crafting screen.
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/generate"; skin: "GeneratePanel" },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/generate/generatables/generatableParent/generatable"
            later: true
            skin: "RecipeEntry"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/generate/ingredientParent/ingredient"
            later: true
            skin: "IngredientLine"
        },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/generate/generateBtn"; skin: "CraftButton" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/generate/itemKindTgls/*"; skin: "CraftTab" },
        // The inventory screen: its category tabs look like the crafting screen's.
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/inventory"; skin: "InventoryScreen" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/inventory/itemKindTgls/*"; skin: "CraftTab" },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/inventory/itemView/itemTglParent/itemTgl"
            later: true
            skin: "InventoryEntry"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/inventory/itemView/sortTgls/*"
            skin: "InventoryChip"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/inventory/itemView/multiSelect"
            skin: "InventoryChip"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/inventory/itemView/favoriteTgl"
            skin: "InventoryChip"
        },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/inventory/removeBtn"; skin: "InventoryChip" },
        // The quest map, its places and the running adventure's card.
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/quest"; skin: "QuestPanel" },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/quest/map/placeParent/*"
            later: true
            skin: "QuestPlace"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/quest/map/placeParent/*/advSlot/QuestAdventure"
            later: true
            skin: "QuestCard"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/quest/map/placeParent/*/advSlot/QuestAdventure/*/*"
            later: true
            skin: "QuestCardButton"
        },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/quest/adBtn"; skin: "QuestAdBadge" },
        SkinEntry { path: "Canvas/MenuCtr/statusBar"; skin: "StatusBar" },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/quest/placeDetailPanel/bg"
            skin: "PlaceBackdrop"
        },
        // The result of an adventure, over the map.
        SkinEntry { path: "Canvas/AdventureCtr/resultPanel"; skin: "ResultSheet" },
        SkinEntry { path: "Canvas/AdventureCtr/resultPanel/closeBtn"; skin: "CraftButton" },
        SkinEntry { path: "Canvas/AdventureCtr/resultPanel/retryBtn"; skin: "DialogButton" },
        // The status screen: roster cards, buttons, party positions, and its
        // item picker (the inventory's list and chips) and party chooser as sheets.
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status"; skin: "StatusScreen" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/playerParent/playerTgl"; later: true; skin: "StatusCard" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/autoEquipBtn"; skin: "StatusButton" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/allRemoveBtn"; skin: "StatusButton" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/dismissBtn"; skin: "StatusButton" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/tacticsPlayerBtns/*"; skin: "StatusPosition" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/tacticsPlayerSelectPanel"; skin: "StatusChooser" },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/status/tacticsPlayerSelectPanel/tacticsPlayerSelectParent/candidate"
            later: true
            skin: "StatusCard"
        },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/tacticsPlayerSelectPanel/closeBtn"; skin: "StatusButton" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/itemView"; skin: "StatusPicker" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/itemView/equipBtn"; skin: "StatusButton" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/itemView/closeBtn"; skin: "StatusButton" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/itemView/sortTgls/*"; skin: "InventoryChip" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/status/itemView/favoriteTgl"; skin: "InventoryChip" },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/status/itemView/itemTglParent/itemTgl"
            later: true
            skin: "InventoryEntry"
        },
        // The settings screen and its rebirth panel.
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/setting"; skin: "SettingScreen" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/setting/bgm"; skin: "SettingVolume" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/setting/se"; skin: "SettingVolume" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/setting/menu/*"; skin: "SettingButton" },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/setting/rebirthPanel"; skin: "RebirthPanel" },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/setting/rebirthPanel/rebirthTgls/*"
            skin: "RebirthBonus"
        },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/setting/rebirthPanel/*"; skin: "SettingButton" },
        // The developer panel, only in a scene built with it.
        SkinEntry { path: "Canvas/DebugCtr"; later: true; skin: "DebugPanel" },
        // The place screen: its backdrop, menu rows, set-up choices, cards and buttons.
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/quest/placeDetailPanel/placeDetailBtnParent/placeDetailBtn"
            later: true
            skin: "PlaceMenuRow"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/quest/placeDetailPanel/advPanel/advDifficultyTgls/*"
            skin: "PlaceChoice"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/quest/placeDetailPanel/advPanel/advTimeTgls/*"
            skin: "PlaceChoice"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/quest/placeDetailPanel/invenstPanel/investList/investParent/invest"
            later: true
            skin: "PlaceCard"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/quest/placeDetailPanel/hirePanel/hireParent/job"
            later: true
            skin: "PlaceCard"
        },
        SkinEntry {
            path: "Canvas/MenuCtr/menuPanels/quest/placeDetailPanel/shopPanel/shopList/shopParent/ware"
            later: true
            skin: "RecipeEntry"
        },
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/quest/placeDetailPanel/*/okBtn"; skin: "CraftButton" },
        // Every other main panel.
        SkinEntry { path: "Canvas/MenuCtr/menuPanels/*"; skin: "MainPanel" },
        // Toasts and the confirm dialog.
        SkinEntry { path: "Canvas/NortifyMgr/parent/nortify"; later: true; skin: "ToastView" },
        SkinEntry { path: "Canvas/NortifyMgr/confirmPanel"; skin: "ConfirmDialog" },
        SkinEntry { path: "Canvas/NortifyMgr/confirmPanel/card"; skin: "DialogCard" },
        SkinEntry { path: "Canvas/NortifyMgr/confirmPanel/card/ok"; skin: "DialogButton" },
        SkinEntry { path: "Canvas/NortifyMgr/confirmPanel/card/cancel"; skin: "DialogButton" },
        // The battle screen: the field, its caption, controls and log, and the
        // parts of the avatars and pop-ups a battle makes.
        SkinEntry { path: "Canvas/BattleWatch"; skin: "BattleScreen" },
        // The adventure's place behind its battle and events, drawn as on the place screen.
        SkinEntry { path: "Canvas/BattleWatch/bgImg"; skin: "PlaceBackdrop" },
        SkinEntry { path: "Canvas/BattleWatch/bgImgOverray"; skin: "PlaceBackdrop" },
        SkinEntry { path: "Canvas/BattleWatch/view/waveTxt"; skin: "WaveCaption" },
        SkinEntry { path: "Canvas/BattleWatch/view/speedTgl"; skin: "BattleControl" },
        SkinEntry { path: "Canvas/BattleWatch/view/stopTgl"; skin: "BattleControl" },
        SkinEntry { path: "Canvas/BattleWatch/view/escapeBtn"; skin: "BattleControl" },
        SkinEntry { path: "Canvas/BattleWatch/logCtr"; skin: "BattleLogStrip" },
        SkinEntry {
            path: "Canvas/BattleWatch/view/playerAvatarParent/playerAvatar"
            later: true
            skin: "BattleAvatarCard"
        },
        SkinEntry {
            path: "Canvas/BattleWatch/view/playerAvatarParent/*/portrait"
            later: true
            skin: "PartyPortrait"
        },
        SkinEntry {
            path: "Canvas/BattleWatch/view/playerAvatarParent/*/skillPopup"
            later: true
            skin: "SkillPopup"
        },
        SkinEntry {
            path: "Canvas/BattleWatch/view/enemyAvatarParent/*/portrait"
            later: true
            skin: "EnemyPortrait"
        },
        SkinEntry { path: "Canvas/BattleWatch/view/**/hpBar"; later: true; skin: "HpBar" },
        SkinEntry { path: "Canvas/BattleWatch/view/**/actParent/act"; later: true; skin: "ActBar" },
        SkinEntry { path: "Canvas/BattleWatch/view/**/damageTxt"; later: true; skin: "DamageText" }
    ]

    // The table's paths, matched against the objects' own.
    readonly property SkinPaths paths: SkinPaths {
        patterns: Array.from(skins.table, entry => entry.path)
    }
    // The roots whose entries were checked against the scene, or will be.
    property var checked: ({})
    property var unchecked: []
    readonly property Timer checkLater: Timer {
        interval: 0
        onTriggered: {
            while (skins.unchecked.length > 0)
                skins.check(skins.unchecked.pop())
        }
    }

    // The skin component for `object`, or null.
    function skinFor(object) {
        // After the frame being built: a check of the table, not part of the look.
        if (paths.isTopLevel(object) && !checked[object.name]) {
            checked[object.name] = true
            unchecked.push(object.name)
            checkLater.start()
        }
        const i = paths.indexFor(object)
        return i >= 0 ? skinOf(table[i]) : null
    }

    // The skins loaded so far, by file name (null for one that failed to load).
    property var loaded: ({})

    function skinOf(entry) {
        let skin = loaded[entry.skin]
        if (skin === undefined) {
            skin = Qt.createComponent(entry.skin + ".qml")
            if (skin.status !== Component.Ready) {
                console.warn("Skins: the skin " + entry.skin + " does not load: "
                             + skin.errorString())
                skin = null
            }
            loaded[entry.skin] = skin
        }
        return skin
    }

    // Warns of every entry under the root object `root` whose path (up to its
    // first wildcard; its parent's, for objects made later) the scene lacks.
    function check(root) {
        for (let i = 0; i < table.length; ++i) {
            const entry = table[i]
            const parts = entry.path.split("/")
            if (parts[0] !== root)
                continue
            let known = parts.slice(0, entry.later ? -1 : parts.length)
            const wild = known.findIndex(part => part === "*" || part === "**")
            if (wild >= 0)
                known = known.slice(0, wild)
            const at = known.join("/")
            if (SceneBridge.find(at) === null)
                console.warn("Skins: the scene has no " + at + " for the skin of " + entry.path)
        }
    }
}
