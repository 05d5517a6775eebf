#!/usr/bin/python3
"""A screen reader's walk through the running program, over AT-SPI (pyatspi).

Run by atspi_program.sh as atspi_client.py READY-FILE [DUMP-FILE]: it creates READY-FILE
once it listens, then the program is started. It presses "GRAPH3D" by its
action, finds the chart by its role and the table of its elements in it, reads the names
of its 103 elements, their places in the table and the headers of their rows and
columns, Tabs to the chart with the keyboard through the seven swatches, turns the chart
and hears its new description in the event's data, walks the elements with PageDown and
hears each one announced by a focus event, turns the chart again and hears the view from
the application's notification, opens the chart's menu with the Menu key and its "Fond"
with Down and Return, then presses the "Fond" swatch by its action; each time the colour
dialog opens, and Escape closes it again. Before the colours, from the same menu's
"Propriété" it draws the electronegativity and hears the chart's new name in the event's
data, then boiling again. Between the two dialogs, the teaching tools: "État à une
température…" and its two sliders moved by the keys, each step heard from the
application's notification and in the elements' names; the profile window's list of a
period, which the chart's current element moves and which moves it. It writes the accessibility tree of the graph window into
DUMP-FILE, when given. The texts it expects are those of the language the program was
started in, G3D_E2E_LANG (fr, the default, or en); the teaching tools are walked in
French. Exits non-zero with one line on the first failure.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LANGUAGE = os.environ.get("G3D_E2E_LANG", "fr")
# What the walk hears, in the language the program was started in (G3D_E2E_LANG: fr, the
# default, or en).
TEXTS = {
    "fr": {
        "graph": "Graphique3D : temperature d'ébullition",
        "chart": "Températures d'ébullition des éléments",
        "electronegativity chart": "Électronégativité des éléments",
        "electronegativity caption": "Graphique3D : électronégativité",
        "atomic number": ", numéro atomique %d, ",
        "helium": "Hélium (He), numéro atomique 2, 4,2 K (\u2212268,95 °C)",
        "unknown": ", température inconnue",
        "headers": ("Période 3", "Groupe 1", "Lanthanides", "Groupe 3"),
        "swatches": ["Fond", "Axes", "Haut", "Mur1", "Mur2", "Bas", "N/A"],
        "copy": "Copie image",
        "centre": "Centre",
        "view": "Vue : theta %d°, phi 300°",
        "property": "Propriété",
        "boiling": "Température d'ébullition",
        "electronegativity": "Électronégativité",
        "options": ["Taille des symboles", "Taille du texte", "Symboles au premier plan",
                    "Échelle de température", "Degrés Celsius", "Ajuster à la fenêtre", "Lissage",
                    "Couleur selon la valeur", "Couleur selon…", "Palette", "Échelle fixe…",
                    "Échelle logarithmique", "Hauteurs logarithmiques", "Valeurs sur les barres",
                    "Source des données", "Copier la commande"],
        "background": "Couleur du fond : blanc #FFFFFF",
    },
    "en": {
        "graph": "Graphique3D: boiling point",
        "chart": "Boiling points of the elements",
        "electronegativity chart": "Electronegativity of the elements",
        "electronegativity caption": "Graphique3D: electronegativity",
        "atomic number": ", atomic number %d, ",
        "helium": "Helium (He), atomic number 2, 4.2 K (\u2212268.95 °C)",
        "unknown": ", temperature unknown",
        "headers": ("Period 3", "Group 1", "Lanthanides", "Group 3"),
        "swatches": ["Back", "Axes", "Top", "Wall1", "Wall2", "Base", "N/A"],
        "copy": "Copy picture",
        "centre": "Centre",
        "view": "View: theta %d°, phi 300°",
        "property": "Property",
        "boiling": "Boiling point",
        "electronegativity": "Electronegativity",
        "options": ["Symbol size", "Text size", "Symbols in front", "Temperature scale", "Degrees Celsius",
                    "Fit to the window", "Smoothing", "Colour by value", "Colour by…", "Colour map", "Fixed range…",
                    "Logarithmic scale", "Logarithmic heights", "Values on the bars", "Data source",
                    "Copy the command"],
        "background": "Colour of the background: white #FFFFFF",
    },
}[LANGUAGE]

GRAPH_CAPTION = TEXTS["graph"]
CHART_NAME = TEXTS["chart"]
ELECTRONEGATIVITY_CHART = TEXTS["electronegativity chart"]
ELEMENT_COUNT = 103
SWATCHES = TEXTS["swatches"]
BACKGROUND = SWATCHES[0]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=10):
    """The first true value find() returns within the time, else a failure."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail("no " + what)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def descendants(acc, role):
    """Every descendant of acc with that role, depth first, not into a chart's cells."""
    found = []
    for child in children(acc):
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        if child.getRole() != pyatspi.ROLE_CHART:
            found.extend(descendants(child, role))
    return found


def named(acc, role, name):
    matches = [a for a in descendants(acc, role) if a.name == name]
    return matches[0] if matches else None


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail('"%s" has no Press action, only %s' % (acc.name, names))
    action.doAction(names.index("Press"))


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


class Focus:
    """The focus events the program sends, in order, as (role, name); the objects that
    took the focus are kept too."""

    def __init__(self):
        self.events = []
        self.sources = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")

    def heard(self, event):
        try:
            if event.detail1 == 1 and event.host_application.name == "graphique3d":
                self.events.append((event.source.getRole(), event.source.name))
                self.sources.append(event.source)
        except GLib.GError:
            pass  # an object gone by the time the event is read: a window closing

    def after(self, action, want, seconds=5):
        """Runs action, then listens until an event satisfies want(role, name)."""
        start = len(self.events)
        action()
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            for role, name in self.events[start:]:
                if want(role, name):
                    return self.events[start:]
            time.sleep(0.02)
        return None


class Changes:
    """The texts the program's objects are heard to take, in order, as the events carry
    them (what a screen reader speaks): for each event type, (role, data) pairs."""

    TYPES = ("object:property-change:accessible-name", "object:property-change:accessible-description",
             "object:state-changed:showing")

    def __init__(self):
        self.heard = {t: [] for t in self.TYPES}
        for t in self.TYPES:
            pyatspi.Registry.registerEventListener(self.record, t)

    def record(self, event):
        try:
            if event.host_application.name != "graphique3d":
                return
            role = event.source.getRole()
            if event.type.startswith("object:state-changed:showing"):
                # A notification says its name as it shows.
                if role == pyatspi.ROLE_NOTIFICATION and event.detail1:
                    self.heard[self.TYPES[2]].append((role, event.source.name))
                return
            self.heard[event.type].append((role, event.any_data))
        except GLib.GError:
            pass

    def mark(self):
        return {t: len(v) for t, v in self.heard.items()}

    def wait(self, kind, want, since, seconds=5):
        """The data of the first event of kind after `since` that satisfies want(role,
        data), or None."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            for role, data in self.heard[kind][since[kind]:]:
                if want(role, data):
                    return data
            time.sleep(0.02)
        return None


def dump(acc, out, depth=0):
    text = "  " * depth + "[%s] \"%s\"" % (acc.getRoleName(), acc.name)
    if acc.description:
        text += " (%s)" % acc.description
    actions = []
    try:
        action = acc.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    if actions and acc.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        text += " actions: " + ", ".join(actions)
    out.write(text + "\n")
    kids = children(acc)
    if acc.getRole() == pyatspi.ROLE_TABLE:
        table = acc.queryTable()
        out.write("  " * (depth + 1) + "table of %d rows x %d columns, %d cells:\n" %
                  (table.nRows, table.nColumns, len(kids)))
        for index, cell in enumerate(kids):
            row, column = table.getRowAtIndex(index), table.getColumnAtIndex(index)
            out.write("  " * (depth + 1) + "[%s] row %d (%s) column %d (%s) \"%s\"\n" %
                      (cell.getRoleName(), row, table.getRowHeader(row).name, column,
                       table.getColumnHeader(column).name, cell.name))
        return
    for child in kids:
        if child is not None:
            dump(child, out, depth + 1)


def main():
    ready_file, dump_file = sys.argv[1], (sys.argv[2] if len(sys.argv) > 2 else None)
    # Listening before the program starts: it asks which events are listened to when it
    # joins the bus, and one registered while it joins could go unheard.
    focus = Focus()
    changes = Changes()
    open(ready_file, "w").close()

    def app():
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name == "graphique3d":
                return a
        return None

    program = wait_for("application graphique3d on the AT-SPI bus", app)
    launcher = wait_for("launcher frame", lambda: next(
        (w for w in children(program) if w.getRole() == pyatspi.ROLE_FRAME and w.name == "Formprinc"), None))
    memo = descendants(launcher, pyatspi.ROLE_TEXT)
    if len(memo) != 1 or not memo[0].name:
        fail("the launcher's text box has no name")
    press(wait_for('"GRAPH3D"', lambda: named(launcher, pyatspi.ROLE_PUSH_BUTTON, "GRAPH3D")))

    graph = wait_for("graph window", lambda: next(
        (w for w in children(program) if w.getRole() == pyatspi.ROLE_DIALOG and w.name == GRAPH_CAPTION
         and w.getState().contains(pyatspi.STATE_SHOWING)), None))
    charts = wait_for("chart", lambda: descendants(graph, pyatspi.ROLE_CHART))
    if len(charts) != 1:
        fail("%d charts in the graph window" % len(charts))
    chart = charts[0]
    if chart.name != CHART_NAME:
        fail('the chart is named "%s"' % chart.name)
    if "theta 240°" not in chart.description or "phi 300°" not in chart.description:
        fail('the chart\'s description "%s" does not give its view' % chart.description)

    # The chart's one child is the table of its elements, which a screen reader reads as
    # a table: the 103 elements, in the order of their atomic numbers, then the places
    # left empty, with no name.
    if chart.childCount != 1 or chart.getChildAtIndex(0).getRole() != pyatspi.ROLE_TABLE:
        fail("the chart holds no table of its elements")
    table_object = chart.getChildAtIndex(0)
    cells = children(table_object)
    if len(cells) != 9 * 18 or any(c.name for c in cells[ELEMENT_COUNT:]):
        fail("%d places in the table" % len(cells))
    cells = cells[:ELEMENT_COUNT]
    names = [c.name for c in cells]
    if len(set(names)) != ELEMENT_COUNT:
        fail("%d different names" % len(set(names)))
    for number, name in enumerate(names, 1):
        if TEXTS["atomic number"] % number not in name:
            fail('cell %d is named "%s"' % (number, name))
    if not names[1].startswith(TEXTS["helium"]):
        fail('helium is named "%s"' % names[1])
    if not names[95].endswith(TEXTS["unknown"]):
        fail('curium is named "%s"' % names[95])
    table = table_object.queryTable()
    if (table.nRows, table.nColumns) != (9, 18):
        fail("a table of %d x %d" % (table.nRows, table.nColumns))
    if table.getAccessibleAt(0, 17).name != names[1] or table.getAccessibleAt(7, 2).name != names[57]:
        fail("helium or cerium is not at its place in the table")
    # Sodium's row and column, and their headers, as a screen reader finds them.
    sodium = table.getAccessibleAt(2, 0)
    index = sodium.getIndexInParent()
    row, column = table.getRowAtIndex(index), table.getColumnAtIndex(index)
    headers = (table.getRowHeader(row).name, table.getColumnHeader(column).name)
    if (row, column) != (2, 0) or headers != TEXTS["headers"][:2]:
        fail("sodium is at row %d column %d, headers %s" % (row, column, headers))
    if (table.getRowHeader(7).name, table.getColumnHeader(2).name) != TEXTS["headers"][2:]:
        fail("the lanthanides' row or the third group has no header")
    print("read %d elements, from \"%s\" to \"%s\"" % (len(names), names[0], names[-1]))

    if dump_file:
        with open(dump_file, "w", encoding="utf-8") as out:
            dump(graph, out)

    # Tab from "Centre", where the window opens, round to the chart; the keys go to the
    # window once it is active, which its focused "Centre" shows.
    centre = named(graph, pyatspi.ROLE_PUSH_BUTTON, TEXTS["centre"])
    wait_for('focus on "Centre"', lambda: centre.getState().contains(pyatspi.STATE_FOCUSED))
    heard = []
    for _ in range(20):
        events = focus.after(lambda: key("Tab"), lambda role, name: True)
        if not events:
            fail("Tab moved the focus nowhere; heard before: %s" % heard)
        heard.append(events[-1][1])
        if events[-1][0] == pyatspi.ROLE_CHART:
            break
    if heard[-1] != CHART_NAME or heard[-9:-1] != SWATCHES + [TEXTS["copy"]]:
        fail("the focus went %s" % heard)
    print("Tab: " + " > ".join(heard))

    # A turn: the chart, which has the focus, tells its new description with the event.
    since = changes.mark()
    key("Left")
    view = changes.wait(Changes.TYPES[1], lambda role, data: role == pyatspi.ROLE_CHART, since)
    if not isinstance(view, str) or not view.startswith(TEXTS["view"] % 245):
        fail("the turned chart's description changed with %r" % (view,))
    if chart.description != view:
        fail('the chart is described "%s" after it was heard to be "%s"' % (chart.description, view))
    print("Left: " + view)

    for expected in (names[0], names[1]):
        events = focus.after(lambda: key("Next"), lambda role, name: name == expected)
        if not events:
            fail('PageDown announced no "%s"' % expected)
        if events[-1][0] != pyatspi.ROLE_TABLE_CELL:
            fail("the announced element is no table cell")
        print("PageDown: " + expected)

    # With the current element followed, the view is said by the application's
    # notification.
    since = changes.mark()
    key("Left")
    said = changes.wait(Changes.TYPES[2], lambda role, data: "theta 250°" in data, since)
    if not said or not said.startswith(TEXTS["view"] % 250):
        fail("no notification of the view after a turn with a current element: %s" %
             changes.heard[Changes.TYPES[2]][since[Changes.TYPES[2]]:])
    print("Left with a current element: notification \"%s\"" % said)
    key("Escape")

    def colour_dialog():
        for w in children(program):
            if (w is not None and w.getRole() == pyatspi.ROLE_DIALOG and w.name != GRAPH_CAPTION
                    and w.getState().contains(pyatspi.STATE_SHOWING)):
                return w
        return None

    # The Menu key over the chart opens its menu (a popup, which a screen reader meets
    # through the focus of its entries). "Propriété", after the colours, opens with Right
    # on its first entry, boiling; down to "Électronégativité", Return draws it:
    # the chart is heard to take its new name and the window its caption. Boiling again
    # the same way.
    def pick_property(entry, chart_name, caption):
        key("Menu")
        time.sleep(0.3)
        heard = []
        for _ in range(10):
            events = focus.after(lambda: key("Down"), lambda role, name: role == pyatspi.ROLE_MENU_ITEM)
            heard.append(events[-1][1] if events else None)
            if heard[-1] == TEXTS["property"]:
                break
        else:
            fail('no entry "%s" in the chart\'s menu; heard %s' % (TEXTS["property"], heard))
        if not focus.after(lambda: key("Right"), lambda role, name: name == TEXTS["boiling"]):
            fail('"%s" did not open on its first entry' % TEXTS["property"])
        # Down until the entry has the focus, each key after the last one was taken: a
        # key sent while the submenu is still opening is lost on a slow run.
        on = TEXTS["boiling"]
        for _ in range(15):
            if on == entry:
                break
            events = focus.after(lambda: key("Down"), lambda role, name: role == pyatspi.ROLE_MENU_ITEM)
            on = events[-1][1] if events else on
        else:
            fail('no entry "%s" in "%s"' % (entry, TEXTS["property"]))
        since = changes.mark()
        key("Return")
        if not changes.wait(Changes.TYPES[0], lambda role, data: data == chart_name, since):
            fail('the chart was not heard to take the name "%s"; heard %s' %
                 (chart_name, changes.heard[Changes.TYPES[0]][since[Changes.TYPES[0]]:]))
        wait_for('caption "%s"' % caption, lambda: graph.name == caption)
        if chart.name != chart_name:
            fail('the chart is named "%s"' % chart.name)
        print(TEXTS["property"] + ": %s, caption \"%s\"" % (chart_name, caption))

    pick_property(TEXTS["electronegativity"], ELECTRONEGATIVITY_CHART, TEXTS["electronegativity caption"])
    pick_property(TEXTS["boiling"], CHART_NAME, GRAPH_CAPTION)

    # The menu's entries: the colours by their swatch names, "Propriété", the picture
    # options and the render tool's command. The first one,
    # chosen with the keyboard, opens the colour dialog.
    key("Menu")
    time.sleep(0.3)
    if not focus.after(lambda: key("Down"), lambda role, name: role == pyatspi.ROLE_MENU_ITEM and name == BACKGROUND):
        fail('no menu entry "%s" took the focus after the Menu key and Down' % BACKGROUND)
    menu = focus.sources[-1].parent
    entries = [item.name for item in children(menu) if item.getRole() == pyatspi.ROLE_MENU_ITEM]
    # The chart's own entries, then (in French) the teaching tools' and the profiles,
    # named after the sets of the element at the chart's middle, the block once the data
    # set is read; the render tool's command, then "Langue / Language", last.
    options = TEXTS["options"]
    if entries[:len(SWATCHES) + len(options)] != SWATCHES + [TEXTS["property"]] + options[:-1] \
            or entries[-2:] != [options[-1], "Langue / Language"]:
        fail("the chart's menu lists %s" % entries)
    if LANGUAGE == "fr" and (entries[len(SWATCHES) + len(options):-5] != ["État à une température…",
                                                                         "Mettre en évidence"]
                             or not entries[-5].startswith("Profil de la période ")
                             or not entries[-4].startswith("Profil du groupe ")
                             or not entries[-3].startswith("Profil du bloc")):
        fail("the chart's menu lists %s" % entries)
    print("Menu key: " + ", ".join(entries))
    key("Return")
    dialog = wait_for("colour dialog from the menu's \"%s\"" % BACKGROUND, colour_dialog)
    key("Escape")
    wait_for("closing of the colour dialog", lambda: colour_dialog() is None)

    if LANGUAGE == "fr":
        teaching_tools(program, graph, chart, table, focus, changes)

    fond = named(graph, pyatspi.ROLE_PUSH_BUTTON, BACKGROUND)
    if fond is None or fond.description != TEXTS["background"]:
        fail('the "%s" swatch is not a button described "%s"' % (BACKGROUND, TEXTS["background"]))
    if not fond.getState().contains(pyatspi.STATE_FOCUSABLE):
        fail('the "%s" swatch does not take the focus' % BACKGROUND)
    press(fond)
    dialog = wait_for("colour dialog after pressing \"%s\"" % BACKGROUND, colour_dialog)
    print('"%s" pressed: the dialog "%s" opened' % (BACKGROUND, dialog.name))
    key("Escape")
    wait_for("closing of the colour dialog", lambda: colour_dialog() is None)

    print("PASS")


def menu_entry(focus, name):
    """Opens the chart's menu with the Menu key and takes its entry `name`, walked to
    from the bottom with Up."""
    key("Menu")
    time.sleep(0.3)
    heard = []
    for _ in range(30):
        events = focus.after(lambda: key("Up"), lambda role, n: role == pyatspi.ROLE_MENU_ITEM, 2)
        heard.append(events[-1][1] if events else None)
        if heard[-1] == name:
            key("Return")
            return
    fail('no entry "%s" in the chart\'s menu; heard %s' % (name, heard))


def teaching_tools(program, graph, chart, table, focus, changes):
    """The state window's two sliders from the keyboard, each step heard through the
    application's notification and in the chart's cells; the profile window's list of its
    elements with their values, which follows the chart's current element and moves it."""

    def window(caption):
        return wait_for('window "%s"' % caption, lambda: next(
            (w for w in children(program) if w is not None and w.name == caption
             and w.getState().contains(pyatspi.STATE_SHOWING)), None))

    def notified(action, start, seconds=10):
        """Runs action and waits for the application's notification that starts so."""
        since = changes.mark()
        action()
        said = changes.wait(Changes.TYPES[2], lambda role, data: data.startswith(start), since, seconds)
        if not said:
            fail('no notification "%s..."; heard %s' % (start, changes.heard[Changes.TYPES[2]][since[Changes.TYPES[2]]:]))
        return said

    # The chart has the focus again, or Tab takes it there, the last of the window's stops.
    time.sleep(0.5)
    heard = []
    for _ in range(0 if chart.getState().contains(pyatspi.STATE_FOCUSED) else 20):
        events = focus.after(lambda: key("Tab"), lambda role, name: True, 2)
        heard.append(events[-1] if events else None)
        if events and events[-1][0] == pyatspi.ROLE_CHART:
            break
    else:
        if not chart.getState().contains(pyatspi.STATE_FOCUSED):
            fail("Tab did not reach the chart again: %s" % heard)

    # "État à une température…": the window opens beside the chart, the temperature's slider
    # with the focus; once the data set is read, the states are drawn at 298 K.
    events = focus.after(lambda: menu_entry(focus, "État à une température…"),
                         lambda role, name: role == pyatspi.ROLE_SLIDER and name == "Température", 15)
    if not events:
        fail('the state window\'s slider "Température" did not take the focus')
    state = window("État à une température")
    slider = focus.sources[-1]
    iron = table.getAccessibleAt(3, 7)
    wait_for("iron's state at 298 K", lambda: iron.name.endswith(", solide à 298 K"))
    said = notified(lambda: key("Prior"), "398 K (125 °C) : ")
    if slider.queryValue().currentValue != 398:
        fail("the slider is at %s after PageUp" % slider.queryValue().currentValue)
    print("PageUp on \"Température\": notification \"%s\"" % said)
    notified(lambda: key("Right"), "408 K (135 °C) : ")
    wait_for("bromine's state at 408 K", lambda: table.getAccessibleAt(3, 16).name.endswith(", gazeux à 408 K"))
    # On to the year's slider: Home is antiquity, PageUp ten years on.
    for _ in range(5):
        events = focus.after(lambda: key("Tab"), lambda role, name: True)
        if events and events[-1] == (pyatspi.ROLE_SLIDER, "Année"):
            break
    else:
        fail('Tab did not reach the slider "Année"')
    said = notified(lambda: key("Home"), "Antiquité : 12 éléments connus ; retirés : hydrogène, ")
    print("Home on \"Année\": notification \"%s\"" % said)
    said = notified(lambda: key("Prior"), "1660 : 12 éléments connus")
    said = notified(lambda: key("Right"), "1661 : 12 éléments connus")
    for _ in range(10):
        said = notified(lambda: key("Prior"), "1")
    if not said.startswith("1761 : 17 éléments connus"):
        fail("ten PageUps later: %s" % said)
    print("PageUp on \"Année\": notification \"%s\"" % said)
    if not table.getAccessibleAt(3, 17).name.endswith(", découvert après 1761"):
        fail('krypton is named "%s"' % table.getAccessibleAt(3, 17).name)
    # Ctrl+W closes the window; the chart has the focus again.
    focus.after(lambda: key("ctrl+w"), lambda role, name: role == pyatspi.ROLE_CHART or role == pyatspi.ROLE_TABLE_CELL)
    wait_for("the state window closing", lambda: not state.getState().contains(pyatspi.STATE_SHOWING))

    # The profile of hydrogen's period: its list, hydrogen selected; Down takes helium, in
    # the list and in the chart.
    if not focus.after(lambda: key("Next"), lambda role, name: name.startswith("Hydrogène (H)")):
        fail("PageDown on the chart announced no hydrogen")
    events = focus.after(lambda: menu_entry(focus, "Profil de la période 1"),
                         lambda role, name: role == pyatspi.ROLE_LIST_ITEM and name.startswith("Hydrogène (H), "), 15)
    if not events:
        fail("the profile's list did not take the focus on hydrogen")
    profile = window("Profil de la période 1")
    items = [i.name for i in children(descendants(profile, pyatspi.ROLE_LIST)[0])]
    if items != ["Hydrogène (H), 20,4 K", "Hélium (He), 4,2 K"]:
        fail("the profile lists %s" % items)
    print("Profil de la période 1: " + ", ".join(items))
    if not focus.after(lambda: key("Down"), lambda role, name: name == "Hélium (He), 4,2 K"):
        fail("Down in the profile's list did not take helium")
    focus.after(lambda: key("ctrl+w"), lambda role, name: role == pyatspi.ROLE_CHART or role == pyatspi.ROLE_TABLE_CELL)
    # From helium, PageDown: lithium, in period 2, whose profile the menu now offers.
    if not focus.after(lambda: key("Next"), lambda role, name: name.startswith("Lithium (Li)")):
        fail("the chart's current element was not helium: PageDown did not reach lithium")
    events = focus.after(lambda: menu_entry(focus, "Profil de la période 2"),
                         lambda role, name: role == pyatspi.ROLE_LIST_ITEM and name.startswith("Lithium (Li), "), 15)
    if not events:
        fail("the profile of period 2 did not open on lithium")
    print("profile followed the current element: " + events[-1][1])
    focus.after(lambda: key("ctrl+w"), lambda role, name: role == pyatspi.ROLE_CHART or role == pyatspi.ROLE_TABLE_CELL)


if __name__ == "__main__":
    main()
