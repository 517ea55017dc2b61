pragma Singleton
import QtQuick
import Tabiji

// The skin: the look of the game's own screens, each in a file of its own, found
// by the path of the object it dresses. The generic view (SceneObjectView) asks
// skinFor() once per object when it first builds; an object the skin does not
// know is drawn by the generic view alone. A skin item fills its object's view,
// gets the object and the view ("host"), and lists in `replaces` the generic
// parts it draws itself. Skins only draw: what shows, where and when is the
// scene's.
QtObject {
    readonly property Component screenFrame: ScreenFrame {}
    readonly property Component menuBar: MenuBar {}
    readonly property Component menuTab: MenuTab {}
    readonly property Component mainPanel: MainPanel {}
    readonly property Component toast: ToastView {}
    readonly property Component confirmDialog: ConfirmDialog {}
    readonly property Component dialogCard: DialogCard {}
    readonly property Component dialogButton: DialogButton {}
    readonly property Component itemIcon: ItemIconView {}
    readonly property Component generatePanel: GeneratePanel {}
    readonly property Component recipeEntry: RecipeEntry {}
    readonly property Component ingredientLine: IngredientLine {}
    readonly property Component craftButton: CraftButton {}
    readonly property Component inventoryScreen: InventoryScreen {}
    readonly property Component inventoryChip: InventoryChip {}
    readonly property Component inventoryEntry: InventoryEntry {}
    readonly property Component craftTab: CraftTab {}

    readonly property string menu: "Canvas/MenuCtr/"
    readonly property string dialog: "Canvas/NortifyMgr/confirmPanel"
    readonly property string generate: menu + "menuPanels/generate"
    readonly property string inventory: menu + "menuPanels/inventory"

    // The names worth a look at the path; every other object is passed over at once.
    readonly property var names: ({
        "Canvas": true, "menuTgls": true, "quest": true, "status": true, "inventory": true,
        "generate": true, "setting": true, "nortify": true, "confirmPanel": true,
        "card": true, "ok": true, "cancel": true, "ItemIcon": true,
        "generatable": true, "ingredient": true, "generateBtn": true,
        "right": true, "left": true, "head": true, "chest": true, "leg": true, "acc": true,
        "all": true, "weapon": true, "armor": true, "new": true,
        "rank": true, "rarity": true, "multiSelect": true, "favoriteTgl": true, "removeBtn": true,
        "itemTgl": true
    })

    // The skin component for `object`, or null.
    function skinFor(object) {
        const name = object.name
        if (names[name] !== true)
            return null
        if (name === "ItemIcon")
            return itemIcon
        const path = object.path()
        const parent = path.substring(0, path.length - name.length - 1)
        if (path === "Canvas")
            return screenFrame
        if (path === menu + "menuTgls")
            return menuBar
        if (parent === menu + "menuTgls")
            return menuTab
        if (path === generate)
            return generatePanel
        if (path === inventory)
            return inventoryScreen
        if (parent === menu + "menuPanels")
            return mainPanel
        if (name === "generatable" && parent === generate + "/generatables/generatableParent")
            return recipeEntry
        if (name === "ingredient" && parent === generate + "/ingredientParent")
            return ingredientLine
        if (path === generate + "/generateBtn")
            return craftButton
        if (parent === generate + "/itemKindTgls")
            return craftTab
        // The screen's category tabs look like the crafting screen's.
        if (parent === inventory + "/itemKindTgls")
            return craftTab
        // Its other toggles and discard button, and its list's entries.
        if (path.startsWith(inventory + "/"))
            return name === "itemTgl" ? inventoryEntry : inventoryChip
        if (name === "nortify" && parent === "Canvas/NortifyMgr/parent")
            return toast
        if (path === dialog)
            return confirmDialog
        if (path === dialog + "/card")
            return dialogCard
        if (parent === dialog + "/card" && (name === "ok" || name === "cancel"))
            return dialogButton
        return null
    }
}
