"""Level 1's root clip: the shared level template with this level's rooms, panel content, drag
image and inspection window."""


def symbols():
    return {
        "L1.Panel": {"extends": "LevelRoot.Panel", "replace": {"CONT_MC": "L1.PanelContent"}},
        "MainGameMc1.Root": {
            "extends": "LevelRoot",
            "replace": {"Clip1": "L1.Room1", "Clip2": "L1.Room2", "Clip3": "L1.Room3",
                        "Clip4": "L1.Room4", "PAN_MC": "L1.Panel", "called": "L1.DragImage",
                        "IN_WIN_PAN": "L1.Window"}},
    }
