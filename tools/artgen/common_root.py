"""A level's root clip: the shared level template (art/levels/level_root.json) with the level's
rooms, panel content, drag image and inspection window, and the level's name on the play page."""
from common_draw import text


def play_page_name(name):
    """The level's name over the play page's title, so that every way onto the page (level
    select, "Next" on the final page) says which level it starts; it stands above the title,
    clear of the New game button below it."""
    return {"draw": [text(name, 0, 28, 800, 30, 22, "#9fc3ff", bold=True)],
            "frames": ["PLAYPAGE", "PLAYPAGE"], "before": "LOADBTN"}


def root_symbols(number, name):
    """The symbols "L<number>.Panel" and "MainGameMc<number>.Root", extending the template."""
    p = "L%d." % number
    return {
        p + "Panel": {"extends": "LevelRoot.Panel", "replace": {"CONT_MC": p + "PanelContent"}},
        "MainGameMc%d.Root" % number: {
            "extends": "LevelRoot",
            "replace": {"Clip1": p + "Room1", "Clip2": p + "Room2", "Clip3": p + "Room3",
                        "Clip4": p + "Room4", "PAN_MC": p + "Panel", "called": p + "DragImage",
                        "IN_WIN_PAN": p + "Window"},
            "children": [play_page_name(name)]},
    }
