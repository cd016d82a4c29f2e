#!/usr/bin/python3
"""Walks Vanto's windows as a screen reader finds them on the AT-SPI bus.

Run by walk.sh inside a D-Bus session with the accessibility bus and Vanto
started on a virtual screen. Presses keys with xdotool and prints, after
each key, what the screen reader was told: the object that took the focus
(role, name, description) and any check box ticked or unticked. Prints each
window's tree of named, reachable controls as it first comes up.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "vanto"
heard = []


def describe(obj):
    try:
        role = obj.getRoleName()
        name = obj.name or ""
        desc = obj.description or ""
    except Exception:  # the object went away with its window
        return "(gone)"
    text = f"[{role}] {name!r}"
    desc = " ".join(desc.split())
    if desc:
        text += f" ({desc[:100]}{'...' if len(desc) > 100 else ''})"
    return text


def describe_short(obj):
    try:
        return f"[{obj.getRoleName()}] {obj.name!r}"
    except Exception:
        return "(gone)"


def on_event(event):
    kind = event.type
    if kind.startswith("object:state-changed:focused") and event.detail1 == 1:
        heard.append("focus " + describe(event.source))
    elif kind.startswith("object:property-change:accessible-description"):
        # What a screen reader presents: the change on the object with the focus.
        try:
            if not event.source.getState().contains(pyatspi.STATE_FOCUSED):
                return
        except Exception:
            return
        text = " ".join((event.source.description or "").split())
        heard.append(f"description of {describe_short(event.source)}: {text[:70]!r}...")
    elif kind.startswith("object:state-changed:checked"):
        state = "checked" if event.detail1 else "not checked"
        heard.append(f"{state} {describe(event.source)}")


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    names = []
    for _ in range(100):
        names = [app.name for app in desktop if app is not None]
        for app in desktop:
            if app is not None and app.name.lower() == APP:
                return app
        pump(0.2)
    sys.exit(f"Vanto did not appear on the accessibility bus (found: {names})")


def active_window(app):
    for window in app:
        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
            return window
    return None


UNNAMED_OK = {"filler", "panel", "scroll bar", "label", "separator", "tool bar",
              "menu bar", "page tab list", "layered pane", "viewport", "split pane",
              "text" }


def tree(obj, depth=0, out=None, unnamed=None):
    """The reachable controls of a window: shown, with a role a listener meets."""
    if out is None:
        out, unnamed = [], []
    try:
        states = obj.getState()
        role = obj.getRoleName()
    except Exception:
        return out, unnamed
    if not states.contains(pyatspi.STATE_SHOWING):
        return out, unnamed
    focusable = states.contains(pyatspi.STATE_FOCUSABLE)
    if focusable or role in ("list item", "label", "image", "panel") and obj.name:
        line = "  " * depth + describe(obj)
        if states.contains(pyatspi.STATE_CHECKABLE):
            line += " checkable" + (" checked" if states.contains(pyatspi.STATE_CHECKED) else "")
        labelled = [r for r in obj.getRelationSet()
                    if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        if labelled:
            line += " labelled by " + ", ".join(
                repr(r.getTarget(i).name) for r in labelled for i in range(r.getNTargets()))
        out.append(line)
        if focusable and not (obj.name or "").strip() and role not in UNNAMED_OK:
            unnamed.append(describe(obj))
    if role in ("menu bar", "menu", "combo box", "list", "page tab list"):
        # Their items are read when one is reached, not as controls of their own,
        # except a list's items, which are listed once.
        if role == "list":
            for i, child in enumerate(obj):
                if i >= 12:
                    out.append("  " * (depth + 1) + f"... {obj.childCount} items")
                    break
                tree(child, depth + 1, out, unnamed)
        return out, unnamed
    for child in obj:
        if child is not None:
            tree(child, depth + 1, out, unnamed)
    return out, unnamed


def focus_window(title):
    """Gives the X focus to the shown window whose title has this text: with
    no window manager on the virtual screen nobody else does."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], check=False)
    return bool(found)


def find_window(app, title, tries=50):
    for _ in range(tries):
        if focus_window(title):
            pump(0.5)
            for window in app:
                if window is not None and title in (window.name or ""):
                    return window
        pump(0.2)
    return None


def show_window(app, title):
    window = find_window(app, title)
    if window is None:
        print(f"!! no window {title!r}")
        return None
    print(f"\n== window [{window.getRoleName()}] {window.name!r}")
    lines, unnamed = tree(window)
    for line in lines:
        print("   " + line)
    print(f"   unnamed controls: {len(unnamed)}" + ("" if not unnamed else " " + "; ".join(unnamed)))
    return window


def key(keys, label=None, wait=0.6):
    heard.clear()
    for k in keys.split():
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)
        pump(0.15)
    pump(wait)
    said = "; ".join(heard) if heard else "(nothing)"
    print(f"-- {label or keys}: {said}")


def first_showing(obj, roles):
    try:
        if obj.getRoleName() in roles and obj.getState().contains(pyatspi.STATE_SHOWING):
            return obj
        for child in obj:
            if child is not None:
                found = first_showing(child, roles)
                if found is not None:
                    return found
    except Exception:
        pass
    return None


def click(obj, label):
    """A mouse click on the left end of a control, where its box is."""
    heard.clear()
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + min(8, box.width // 2), box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    pump(0.8)
    print(f"-- {label}: " + ("; ".join(heard) if heard else "(nothing)"))


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    pump(0.3)


def main():
    for kind in ("object:state-changed:focused", "object:state-changed:checked",
                 "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    app = application()
    pump(2)

    show_window(app, "Login")
    typed("1001")
    key("Tab", "Tab to the password")
    typed("1234")
    key("Return", "Return logs in", wait=2)

    show_window(app, "Select Household Member")
    key("Down Up", "Down, Up in the member list")
    key("Return", "Return chooses the member", wait=2)

    # The instruction pages come once per member.
    if find_window(app, "read me") is not None:
        show_window(app, "read me")
        for page in range(2, 7):
            key("Return", f"Return to page {page}")
        key("Return", "Return on the last page (Finish)", wait=3)

    show_window(app, "Weekly")
    key("Tab", "Tab", wait=0.4)
    for _ in range(12):
        if heard and "Monday" in heard[-1] or heard and "Any Day" in heard[-1]:
            break
        key("Tab", "Tab", wait=0.4)
    key("Right", "Right to Monday")
    key("Down", "Down")
    key("Down", "Down")
    key("Down", "Down")
    key("Up", "Up")
    key("End", "End")
    key("Home", "Home")
    key("Down", "Down to the activity")
    key("Return", "Return edits the event", wait=2)

    show_window(app, "Activity Information")
    for i in range(30):
        key("Tab", "Tab", wait=0.3)
        if i > 0 and heard and "'OK'" in heard[-1]:
            break
    key("shift+Tab", "Shift+Tab back to the persons list")
    key("space", "Space ticks the person in the list")
    key("space", "Space again unticks it")
    key("Escape", "Esc in the Activity Information dialog", wait=2)
    help_window = find_window(app, "VANTO! Help")
    print("   help window: " + (repr(help_window.name) if help_window is not None else "(none)"))
    key("Escape", "Esc closes help", wait=1)
    focus_window("Activity Information")
    key("Tab", "Tab back in the dialog")
    for _ in range(20):
        if heard and "'Cancel'" in heard[-1]:
            break
        key("Tab", "Tab", wait=0.3)
    key("space", "Space on Cancel", wait=1.5)

    # Delete asks the decision question about cancelling the event.
    focus_window("Weekly")
    key("Delete", "Delete on the selected event", wait=2)
    question = show_window(app, "Question")
    if question is not None:
        answer = first_showing(question, ("check box", "radio button"))
        if answer is not None:
            click(answer, "a click on the first answer")
            focus_window("Question")
        for _ in range(30):
            key("Tab", "Tab", wait=0.3)
            if heard and "'OK'" in heard[-1]:
                break
        key("space", "Space on OK", wait=2)
        if find_window(app, "Timing", tries=8) is None:
            print("   (no timing question follows this answer)")
        elif show_window(app, "Timing") is not None:
            key("Tab", "Tab")
            key("Down", "Down")
            for _ in range(12):
                if heard and "'OK'" in heard[-1]:
                    break
                key("Tab", "Tab", wait=0.3)
            key("space", "Space on OK", wait=2)
    print("\nwalk finished")


if __name__ == "__main__":
    main()
