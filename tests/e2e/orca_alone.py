#!/usr/bin/python3
"""Orca for one test run: the screen reader as Debian installs it, except that it does
not look for other Orcas of the same user.

Orca refuses to start when any other process of its user is named "orca" (pgrep -u UID
-x orca), whatever its display or session: a user's own screen reader, or the run of a
second test at the same time, would end this one at its start. Each run has its own
display, session bus and accessibility bus, so another Orca never hears it; this runs
Orca's own start-up with that one check left out.
    orca_alone.py ORCA-ARGUMENTS...
"""
import shutil
import sys

path = shutil.which("orca") or "/usr/bin/orca"
with open(path, encoding="utf-8") as source:
    code = compile(source.read(), path, "exec")
names = {"__name__": "orca_alone", "__file__": path}
exec(code, names)
names["otherOrcas"] = lambda: []
sys.argv[0] = path
sys.exit(names["main"]())
