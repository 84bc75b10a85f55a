"""Level 1's root clip: the shared level template with this level's rooms, panel content, drag
image and inspection window, and the house's name on the play page."""
from common_draw import text


def play_page_name(name):
    """The level's name over the play page's title, so that every way onto the page (level
    select, "Next" on the final page) says which level it starts; it stands above the title,
    clear of the New game button below it."""
    return {"draw": [text(name, 0, 28, 800, 30, 22, "#9fc3ff", bold=True)],
            "frames": ["PLAYPAGE", "PLAYPAGE"], "before": "LOADBTN"}


def symbols():
    return {
        "L1.Panel": {"extends": "LevelRoot.Panel", "replace": {"CONT_MC": "L1.PanelContent"}},
        "MainGameMc1.Root": {
            "extends": "LevelRoot",
            "replace": {"Clip1": "L1.Room1", "Clip2": "L1.Room2", "Clip3": "L1.Room3",
                        "Clip4": "L1.Room4", "PAN_MC": "L1.Panel", "called": "L1.DragImage",
                        "IN_WIN_PAN": "L1.Window"},
            "children": [play_page_name("The clockmaker's house")]},
    }
