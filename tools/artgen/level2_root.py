"""Level 2's root clip: the shared level template with this level's rooms, panel content, drag
image and inspection window, and the observatory's name on the play page."""
from level1_root import play_page_name


def symbols():
    return {
        "L2.Panel": {"extends": "LevelRoot.Panel", "replace": {"CONT_MC": "L2.PanelContent"}},
        "MainGameMc2.Root": {
            "extends": "LevelRoot",
            "replace": {"Clip1": "L2.Room1", "Clip2": "L2.Room2", "Clip3": "L2.Room3",
                        "Clip4": "L2.Room4", "PAN_MC": "L2.Panel", "called": "L2.DragImage",
                        "IN_WIN_PAN": "L2.Window"},
            "children": [play_page_name("The hilltop observatory")]},
    }
