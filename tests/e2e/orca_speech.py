#!/usr/bin/python3
"""What Orca says while the program is used from the keyboard alone.

Run by orca_program.sh as orca_speech.py READY-FILE WORK-FOLDER: it starts Orca, the
screen reader, with no speech server (SPEECHD_CMD=false) and its debug log in
WORK-FOLDER; once Orca speaks, it creates READY-FILE and the program is started. Then it
presses keys with xdotool and after each one waits until Orca's log holds the speech
expected (the log's "SPEECH OUTPUT:" lines, what Orca would say): the launcher's
"GRAPH3D" on Return, Tab through the graph window to its seven swatches with their
colours and on to the chart, the view after a turn with and without a current element
and after "SE", where-am-I on an element (its row, column and their headers), a property
drawn from the chart's menu with the current element's new value, a swatch's colour
changed in its dialog, the teaching tools from the chart's menu (the state window's two
sliders with their range, each step said with its value, the counts of the states or of
the elements known, the elements' state in their names; the profile window on the
current element, its list moving the chart's), the copy window's picture and its menu,
the export dialog from that menu and on Ctrl+Maj+S, and Ctrl+W closing the copy and
graph windows. The program
and Orca speak the language of G3D_E2E_LANG (fr, the default, or en), whatever the test's
locale; the patterns take Orca's own words (row, column) in English too, where its French
is missing. Exits non-zero with the speech heard last on
the first failure; with G3D_ORCA_LOG_COPY=FILE, Orca's whole log is kept in FILE then.
"""

import os
import re
import shutil
import subprocess
import sys
import threading
import time
import tty

# How long Orca may take to say what a key brings.
SPEECH_SECONDS = 15
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
# Orca's log, kept on a failure when asked.
LOG = None
# The language the program was started in, and Orca's.
LANGUAGE = os.environ.get("G3D_E2E_LANG", "fr")


def fail(message, heard=None):
    print("FAIL: " + message, file=sys.stderr)
    if os.environ.get("G3D_ORCA_LOG_COPY") and LOG and os.path.exists(LOG):
        shutil.copy(LOG, os.environ["G3D_ORCA_LOG_COPY"])
    if heard:
        print("Orca said, last:\n  " + "\n  ".join(heard[-25:]), file=sys.stderr)
    sys.exit(1)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


class Orca:
    """Orca and its debug log: the lines it has spoken, read as they come.

    Orca writes its log through a buffer that it empties only when full, minutes late at
    times; written to a terminal, a file is flushed at every line. So the log goes to a
    pseudo-terminal, which a thread reads into orca.log and into the lines not read yet.
    """

    def __init__(self, work):
        global LOG
        self.log = LOG = os.path.join(work, "orca.log")
        master, slave = os.openpty()
        tty.setraw(slave)  # the lines as Orca writes them, no carriage returns added
        self.terminal = slave  # kept open, so that the terminal lives as long as Orca
        self.lock = threading.Lock()
        self.text = ""
        self.reader = threading.Thread(target=self.collect, args=(master,), daemon=True)
        self.reader.start()
        home = os.path.join(work, "orca-home")
        os.makedirs(home, exist_ok=True)
        env = dict(os.environ)
        env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            # No speech server: Orca logs what it would say.
            "SPEECHD_CMD": "false",
            # Orca's own words in the program's language, as its users hear them.
            "LANGUAGE": LANGUAGE,
            "LANG": "fr_FR.UTF-8" if LANGUAGE == "fr" else "C.UTF-8",
            "LC_ALL": "fr_FR.UTF-8" if LANGUAGE == "fr" and self.has_french() else "C.UTF-8",
        })
        self.output = open(os.path.join(work, "orca.out"), "wb")
        # Through orca_alone.py, so that an Orca the user or another run has started does
        # not stop this one.
        alone = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_alone.py")
        self.process = subprocess.Popen([sys.executable, alone, "--debug-file=" + os.ttyname(slave)], env=env,
                                        stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.STDOUT)
        self.pending = ""
        self.heard = []
        self.bad = []

    def collect(self, master):
        with open(self.log, "wb") as copy:
            while True:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    return
                if not data:
                    return
                copy.write(data)
                copy.flush()
                with self.lock:
                    self.text += data.decode("utf-8", "replace")

    @staticmethod
    def has_french():
        out = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower()
        return "fr_fr.utf8" in out or "fr_fr.utf-8" in out

    def read(self):
        """The lines spoken since the last read."""
        with self.lock:
            text, self.text = self.text, ""
        lines = (self.pending + text).split("\n")
        self.pending = lines.pop()
        self.bad.extend(line.strip() for line in lines if "bad content sent to speak()" in line)
        spoken = [m.group(1) for m in map(SPEECH.search, lines) if m]
        self.heard.extend(spoken)
        return spoken

    def bad_content(self):
        self.read()
        return self.bad

    def wait(self, what, patterns, seconds=SPEECH_SECONDS):
        """Waits until every pattern has been matched by a line spoken from now on, in
        any order; returns those lines."""
        wanted = [re.compile(p) for p in patterns]
        matched = {}
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                fail("Orca ended while waiting for " + what, self.heard)
            for line in self.read():
                for i, p in enumerate(wanted):
                    if i not in matched and p.search(line):
                        matched[i] = line
            if len(matched) == len(wanted):
                return [matched[i] for i in range(len(wanted))]
            time.sleep(0.05)
        missing = [wanted[i].pattern for i in range(len(wanted)) if i not in matched]
        fail("Orca did not say %s (%s)" % (what, ", ".join(missing)), self.heard)

    def after(self, keys, what, *patterns):
        """Reads what was said so far, presses keys, then waits for the patterns."""
        self.read()
        key(*keys)
        lines = self.wait(what, patterns)
        print("%s: %s" % (" ".join(keys), " | ".join(lines)))
        return lines

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()


def main():
    ready_file, work = sys.argv[1], sys.argv[2]
    orca = Orca(work)
    try:
        # Orca speaks once it listens; the program is started after.
        orca.wait("that it has started", [r"."], seconds=60)
        open(ready_file, "w").close()
        run(orca)
        bad = orca.bad_content()
        if bad:
            fail("Orca was sent what it cannot speak, %d times: %s" % (len(bad), bad[0]), orca.heard)
    finally:
        orca.stop()
    print("PASS")


# What Orca says of the program, in the language the program was started in
# (G3D_E2E_LANG: fr, the default, or en): its texts, as regular expressions' pieces.
TEXTS = {
    "fr": {
        "graph": "Graphique3D : temperature d'ébullition",
        "centre": ("Centre", "Remettre le graphique au milieu de la fenêtre"),
        "strip": ("Action", "Axes", "visible pendant Action", "SE", "SW", "NW", "NE"),
        "swatches": (("Fond", "Couleur du fond : blanc #FFFFFF"), ("Axes", "Couleur des axes : bleu #1807EB"),
                     ("Haut", "Couleur du dessus des barres : orange #F7A222"),
                     ("Mur1", "Couleur des faces avant et arrière des barres : bleu #50ABC9"),
                     ("Mur2", "Couleur des faces droite et gauche des barres : bleu #4F96CA"),
                     ("Bas", "Couleur du dessous des barres : vert #00FF80"),
                     ("N/A", "Couleur des éléments sans valeur : rouge #FF0000")),
        "copy": "Copie image",
        "chart": "Températures d'ébullition des éléments",
        "view": "Vue : theta %d°, phi 300°",
        "zoom": ", zoom 0,85 en largeur et 0,65 en hauteur",
        "hydrogen": "Hydrogène (H), numéro atomique 1, 20,4 K",
        "helium": "Hélium (He), numéro atomique 2",
        "helium boiling": ", 4,2 K",
        "headers": ("Groupe 18", "Période 1"),
        "property": "Propriété",
        "properties": ("Température d'ébullition", "Température de fusion", "Masse atomique",
                       "Énergie de première ionisation", "Électronégativité"),
        "value": ", Électronégativité : ",
        "electronegativity chart": "Électronégativité des éléments",
        "colour dialog": "Couleur : Fond",
        "yellow": "Couleur du fond : jaune #FFFF00",
        "save": ("SAVE AS BITMAP", "Enregistrer l'image au format BMP"),
        "picture": "Image copiée du graphique",
        "picture menu": ("Copier", "Exporter..."),
        "export": "Exporter l'image",
        # The chart's menu from its last entry up, with no current element: the profiles
        # are those of the element at the chart's middle.
        "menu up": ("Langue / Language", "Copier la commande", "Profil du bloc ", "Profil du groupe ",
                    "Profil de la période ", "Mettre en évidence", "État à une température…"),
        "state window": "État à une température",
        "temperature": ("Température", "de 0 K à 6\u202f000 K"),
        # Key, the slider's position, what the step tells.
        "temperature steps": (("Prior", "398", "398 K (125 °C) : 75 solides, 10 liquides, 12 gazeux, 6 d'état inconnu"),
                              ("Home", "0", "0 K (\u2212273 °C) : 97 solides, 6 d'état inconnu"),
                              ("Prior", "100", "100 K (\u2212173 °C) : 90 solides, 7 gazeux, 6 d'état inconnu")),
        "temperature field": "Température : 100 K",
        "known in": "Éléments connus",
        "year": ("Année", "de l'Antiquité à 1961"),
        "year steps": (("Home", "1650", "Antiquité : 12 éléments connus ; retirés : hydrogène, hélium, lithium, "),
                       ("Prior", "1660", "1660 : 12 éléments connus"),
                       ("End", "1961", "1961 : 103 éléments connus ; ajoutés : hydrogène, hélium, lithium, ")),
        "hydrogen at 100 K": "Hydrogène (H), numéro atomique 1, Électronégativité : 2,2, gazeux à 100 K",
        "helium at 100 K": "Hélium (He), numéro atomique 2, Électronégativité : valeur inconnue, gazeux à 100 K",
        "profile menu up": ("Langue / Language", "Copier la commande", "Profil du bloc p", "Profil du groupe 18",
                            "Profil de la période 1"),
        "profile": ("Profil de la période 1", "Période 1, Électronégativité (Pauling)"),
        "profile items": ("Hélium (He), valeur inconnue", "Hydrogène (H), 2,2"),
    },
    "en": {
        "graph": "Graphique3D: boiling point",
        "centre": ("Centre", "Put the chart back in the middle of the window"),
        "strip": ("Action", "Axes", "visible during Action", "SE", "SW", "NW", "NE"),
        "swatches": (("Back", "Colour of the background: white #FFFFFF"),
                     ("Axes", "Colour of the axes: blue #1807EB"),
                     ("Top", "Colour of the bars' tops: orange #F7A222"),
                     ("Wall1", "Colour of the bars' front and back faces: blue #50ABC9"),
                     ("Wall2", "Colour of the bars' right and left faces: blue #4F96CA"),
                     ("Base", "Colour of the bars' undersides: green #00FF80"),
                     ("N/A", "Colour of the elements without a value: red #FF0000")),
        "copy": "Copy picture",
        "chart": "Boiling points of the elements",
        "view": "View: theta %d°, phi 300°",
        "zoom": ", zoom 0.85 across and 0.65 up",
        "hydrogen": "Hydrogen (H), atomic number 1, 20.4 K",
        "helium": "Helium (He), atomic number 2",
        "helium boiling": ", 4.2 K",
        "headers": ("Group 18", "Period 1"),
        "property": "Property",
        "properties": ("Boiling point", "Melting point", "Atomic mass", "First ionization energy",
                       "Electronegativity"),
        "value": ", Electronegativity: ",
        "electronegativity chart": "Electronegativity of the elements",
        "colour dialog": "Colour: Back",
        "yellow": "Colour of the background: yellow #FFFF00",
        "save": ("SAVE AS BITMAP", "Save the picture as a BMP file"),
        "picture": "Picture copied from the chart",
        "picture menu": ("Copy", "Export..."),
        "export": "Export the picture",
        "menu up": ("Langue / Language", "Copy the command", "Profile of ", "Profile of group ",
                    "Profile of period ", "Highlight", "State at a temperature…"),
        "state window": "State at a temperature",
        "temperature": ("Temperature", "from 0 K to 6,000 K"),
        "temperature steps": (("Prior", "398", "398 K (125 °C): 75 solid, 10 liquid, 12 gaseous, 6 of unknown state"),
                              ("Home", "0", "0 K (\u2212273 °C): 97 solid, 6 of unknown state"),
                              ("Prior", "100", "100 K (\u2212173 °C): 90 solid, 7 gaseous, 6 of unknown state")),
        "temperature field": "Temperature: 100 K",
        "known in": "Elements known",
        "year": ("Year", "from antiquity to 1961"),
        "year steps": (("Home", "1650", "Antiquity: 12 elements known; removed: hydrogen, helium, lithium, "),
                       ("Prior", "1660", "1660: 12 elements known"),
                       ("End", "1961", "1961: 103 elements known; added: hydrogen, helium, lithium, ")),
        "hydrogen at 100 K": "Hydrogen (H), atomic number 1, Electronegativity: 2.2, gas at 100 K",
        "helium at 100 K": "Helium (He), atomic number 2, Electronegativity: value unknown, gas at 100 K",
        "profile menu up": ("Langue / Language", "Copy the command", "Profile of p-block", "Profile of group 18",
                            "Profile of period 1"),
        "profile": ("Profile of period 1", "Period 1, Electronegativity (Pauling)"),
        "profile items": ("Helium (He), unknown value", "Hydrogen (H), 2.2"),
    },
}[LANGUAGE]


def run(orca):
    T = TEXTS
    e = re.escape
    orca.wait("the launcher's button", [r"^GRAPH3D\b"], seconds=30)
    orca.after(["Return"], "the graph window on Return", "^" + e(T["graph"]),
               r"^%s\b" % e(T["centre"][0]), "^" + e(T["centre"][1]))

    # Tab through the strip: the chart's controls, then the swatches with their colours,
    # "Copie image" and the chart.
    for name in T["strip"]:
        orca.after(["Tab"], '"%s"' % name, r"^%s\b" % e(name))
    for name, colour in T["swatches"]:
        orca.after(["Tab"], 'the swatch "%s" and its colour' % name, r"^%s\b" % e(name), e(colour))
    orca.after(["Tab"], '"%s"' % T["copy"], r"^%s\b" % e(T["copy"]))
    orca.after(["Tab"], "the chart and its view", r"^%s\b" % e(T["chart"]),
               "^" + e(T["view"] % 240 + T["zoom"]))

    # A turn: the chart, which Orca follows, says its new view.
    orca.after(["Left"], "the view after a turn", "^" + e(T["view"] % 245))
    # The elements are the cells of a table of 9 rows and 18 columns.
    orca.after(["Next"], "the first element in its table", r"\b9\b.*\b18\b", "^" + e(T["hydrogen"]))
    orca.after(["Next"], "helium", e(T["helium"] + T["helium boiling"]))
    # With the current element followed, the view is announced.
    orca.after(["Left"], "the view after a turn with a current element", e(T["view"] % 250))
    # Where am I: the table, the cell's column and row with their headers.
    orca.after(["KP_Enter"], "where the current element is", r"^%s\b" % e(T["headers"][0]),
               r"^%s\b" % e(T["headers"][1]), r"(colonne|column) 18 (sur|of) 18", r"(ligne|row) 1 (sur|of) 9",
               e(T["helium"].split(",")[0]))

    # Another property from the chart's menu: the current element is heard with its value.
    key("Menu")
    for entry in [name for name, _ in T["swatches"]] + [T["property"]]:
        orca.after(["Down"], 'the menu entry "%s"' % entry, r"^%s\b" % e(entry))
    orca.after(["Right"], "the properties", r"^%s\b" % e(T["properties"][0]))
    for entry in T["properties"][1:]:
        orca.after(["Down"], 'the property "%s"' % entry, r"^%s\b" % e(entry))
    orca.after(["Return"], "the current element's new value", e(T["helium"] + T["value"]))
    orca.after(["Escape"], "the chart under its new name", r"^%s\b" % e(T["electronegativity chart"]))
    teaching_tools(orca, T)

    # "SE" pressed from the keyboard: the view is announced from the button.
    for name in (T["centre"][0],) + T["strip"][:4]:
        orca.after(["Tab"], '"%s"' % name, r"^%s\b" % e(name))
    orca.after(["space"], 'the view after "SE"', e(T["view"] % 45 + T["zoom"]))

    # A swatch's colour: the dialog opens under its name on the swatch's own colour; the
    # new colour is heard on the swatch when the dialog closes.
    for name in T["strip"][4:]:
        orca.after(["Tab"], '"%s"' % name, r"^%s\b" % e(name))
    orca.after(["Tab"], '"%s"' % T["swatches"][0][0], "^" + e(T["swatches"][0][1]))
    orca.after(["Return"], "the colour dialog of the background", r"^%s\b" % e(T["colour dialog"]))
    orca.after(["alt+h"], "the colour the dialog opened on", r"#ffffff")
    key("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "120", "#ffff00"], check=True)
    orca.after(["Return"], "the swatch's new colour", e(T["yellow"]))

    # The copy window: its button described, the picture reached by Tab, its menu from the
    # keyboard, the export dialog on Ctrl+Maj+S; Ctrl+W closes the windows.
    for name in [name for name, _ in T["swatches"][1:]] + [T["copy"]]:
        orca.after(["Tab"], '"%s"' % name, r"^%s\b" % e(name))
    orca.after(["space"], "the copy window", r"^frmCopy\b", r"^%s\b" % e(T["save"][0]), "^" + e(T["save"][1]))
    orca.after(["Tab"], "the copied picture", r"^%s\b" % e(T["picture"]))
    key("Menu")
    orca.after(["Down"], "the picture's menu", r"^%s\b" % e(T["picture menu"][0]))
    orca.after(["Down"], "the export entry", "^" + e(T["picture menu"][1]))
    orca.after(["Return"], "the export dialog from the menu", r"^%s\b" % e(T["export"]))
    orca.after(["Escape"], "the copy window again", r"^%s\b" % e(T["picture"]))
    orca.after(["ctrl+shift+s"], "the export dialog on Ctrl+Maj+S", r"^%s\b" % e(T["export"]))
    orca.after(["Escape"], "the copy window again", r"^%s\b" % e(T["picture"]))
    orca.after(["ctrl+w"], "the graph window after Ctrl+W", r"^%s\b" % e(T["copy"]))
    orca.after(["ctrl+w"], "the launcher after Ctrl+W", r"^GRAPH3D\b")


def teaching_tools(orca, T):
    """The teaching tools as a screen reader's user meets them, from the chart without a
    current element: the state window from the chart's menu, its sliders heard with their
    range and each step with its value and what it changed; the elements heard in their
    state; the profile of the current element's period, its list on that element, moving
    the chart's current element. Leaves the chart with the focus, hydrogen current."""
    e = re.escape

    def menu_up(entries):
        key("Menu")
        for entry in entries:
            orca.after(["Up"], 'the menu entry "%s"' % entry, "^" + e(entry))

    menu_up(T["menu up"])
    name, described = T["temperature"]
    orca.after(["Return"], "the state window, its temperature slider and its range", "^" + e(T["state window"]),
               r"^%s\b.*\b298\.?$" % e(name), "^" + e(described))
    for step, position, told in T["temperature steps"]:
        orca.after([step], "the temperature's step to %s" % position, r"^%s$" % position, e(told))
    orca.after(["Tab"], "the temperature's field", "^" + e(T["temperature field"]))
    orca.after(["Tab"], 'the box "%s"' % T["known in"], r"^%s\b" % e(T["known in"]))
    name, described = T["year"]
    orca.after(["Tab"], "the year's slider and its range", r"^%s\b.*\b1961\.?$" % e(name), "^" + e(described))
    for step, position, told in T["year steps"]:
        orca.after([step], "the year's step to %s" % position, r"^%s$" % position, e(told))
    # Ctrl+W closes the window: the chart, whose elements are heard in their state.
    orca.after(["ctrl+w"], "the chart after the state window", r"^%s\b" % e(T["electronegativity chart"]))
    orca.after(["Next"], "hydrogen in its state", "^" + e(T["hydrogen at 100 K"]))
    orca.after(["Next"], "helium in its state", e(T["helium at 100 K"]))

    # The profile of helium's period: the window, its list, helium in it (without a
    # value: said so); Up takes hydrogen, in the list and in the chart.
    menu_up(T["profile menu up"])
    title, listed = T["profile"]
    orca.after(["Return"], "the profile window on helium", "^" + e(title), "^" + e(listed),
               "^" + e(T["profile items"][0]))
    orca.after(["Up"], "hydrogen in the profile", "^" + e(T["profile items"][1]))
    orca.after(["ctrl+w"], "the chart on hydrogen after the profile", "^" + e(T["hydrogen at 100 K"]))


if __name__ == "__main__":
    main()
