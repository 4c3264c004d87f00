"""What a screen reader finds in the running program, read over AT-SPI.

Fails on a top-level window that is not exposed as a named window, a control
without a name, a picture without a name or a description, a help page whose
links are not exposed, and an HDR plot description that does not change when
an arrow key moves the light. Writes every picture's description, one
"window title<TAB>picture name<TAB>description" per line, to the file named
on the command line, for the caller to compare the languages.
"""
import subprocess
import sys
import time

import pyatspi

# Controls a person uses, each of which must have a name.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "slider",
    "spin button", "text", "table", "list", "page tab", "page tab list", "tree", "link",
}
# Parts made by the toolkit inside a control, named by the control itself.
INNER_OF = {"combo box", "table", "page tab list", "scroll bar"}
WINDOW_ROLES = {"frame", "window", "dialog"}
PICTURE_LEAST_PX = 32
EXPECTED_WINDOWS = 6  # the menu, four tools, the help with the lesson's notes


def find_app(timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Didactics" and app.childCount >= EXPECTED_WINDOWS:
                return app
        time.sleep(0.5)
    sys.exit("the program did not show its %d windows on the accessibility bus" % EXPECTED_WINDOWS)


def looks_like_picture(node):
    """A shown leaf large enough to hold a picture (not a thin focus-frame edge)."""
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return False
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.width >= PICTURE_LEAST_PX and extents.height >= PICTURE_LEAST_PX


def walk(node, parent_role, path, failures, pictures):
    role = node.getRoleName()
    name = node.name
    here = path + " > " + (role + (" '%s'" % name if name else ""))
    if role in ("menu bar", "menu"):
        return  # menus are named by their items' texts
    inside_control = parent_role in INNER_OF
    if role in CONTROL_ROLES and not inside_control and not name:
        failures.append("control without a name: " + here)
    if role == "image":
        if not name or not node.description:
            failures.append("picture without a name or description: " + here)
        pictures.append(node)
        return  # the panel's own native window lies inside
    if role == "filler" and node.childCount == 0 and looks_like_picture(node):
        failures.append("unnamed filler where a picture should be described: " + here)
    for child in node:
        if child is not None:
            walk(child, role, here, failures, pictures)


def main():
    out_file = sys.argv[1]
    app = find_app()
    time.sleep(2)  # the windows' first frames and descriptions
    failures = []
    lines = []
    hdr_plot = None
    links = 0
    for window in app:
        role = window.getRoleName()
        if role not in WINDOW_ROLES or not window.name:
            failures.append("top-level object is not a named window: %s '%s'" % (role, window.name))
        pictures = []
        walk(window, role, window.name, failures, pictures)
        for picture in pictures:
            lines.append("%s\t%s\t%s" % (window.name, picture.name, picture.description))
        links += sum(1 for _ in pyatspi.findAllDescendants(window, lambda o: o.getRoleName() == "link"))
        # The HDR window: the one with two pictures (plot and section chart)
        # and no boxes or sliders.
        has_inputs = pyatspi.findDescendant(
            window, lambda o: o.getRoleName() in ("text", "slider")) is not None
        if len(pictures) == 2 and not has_inputs:
            hdr_plot = pictures[0]
            hdr_title = window.name
    if links == 0:
        failures.append("the help window exposes no link")
    if hdr_plot is None:
        failures.append("no HDR window with its plot found")
    else:
        before = hdr_plot.description
        # The key as a person presses it, into the window given the X input
        # focus (there is no window manager to activate it).
        window_id = subprocess.run(
            ["xdotool", "search", "--name", "^%s$" % hdr_title], check=True,
            capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "Right"], check=True)
        after = before
        end = time.time() + 5
        while after == before and time.time() < end:
            time.sleep(0.2)
            after = hdr_plot.description
        if after == before:
            failures.append("the HDR plot's description did not change after the Right key: " + before)
        else:
            lines.append("after Right\t%s\t%s" % (hdr_plot.name, after))
    with open(out_file, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print("%d windows, %d pictures described, %d links" % (app.childCount, len(lines), links))


main()
