"""Level 3's root clip: the shared level template with this level's rooms, panel, inspection
window and drag image, and the station's name on the play page. Both symbols here extend the
template (art/levels/level_root.json)."""
from common_root import play_page_name


def symbols():
    return {"L3.Panel": {"extends": "LevelRoot.Panel", "replace": {"CONT_MC": "L3.PanelContent"}},
            "MainGameMc3.Root": {
        "extends": "LevelRoot",
        "replace": {"Clip1": "L3.Room1", "Clip2": "L3.Room2", "Clip3": "L3.Room3",
                    "Clip4": "L3.Room4", "PAN_MC": "L3.Panel", "IN_WIN_PAN": "L3.Window",
                    "called": "L3.DragImage"},
        "children": [play_page_name("The mountain station")]}}
