#!/usr/bin/env python3
"""Fails when a text of the sources has no translation in a .ts file, or a .ts file holds a
text the sources no longer have: lupdate reads the sources into a copy of each file, as
`cmake --build build --target update_translations` would, and the copy is compared with the
file. A translation must also keep the source's place markers (%1, %2, ...).

    translations_complete.py LUPDATE TS... -- OPTION... -- SOURCE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """(context, source) -> (translation, type) of every message of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [] if translation is None else [f.text or "" for f in translation.iter("numerusform")]
            # A text with a count has one translation for each plural form: every form
            # must be there and keep the source's markers.
            if forms:
                text = forms if all(forms) else ""
            else:
                text = translation.text or "" if translation is not None else ""
            found[(name, message.findtext("source"))] = (
                text,
                translation.get("type", "") if translation is not None else "unfinished",
            )
    return found


def markers(text):
    if not isinstance(text, str):
        text = " ".join(text)
    return sorted(set(re.findall(r"%(?:\d+|n)", text)))


def main(argv):
    lupdate = argv[1]
    rest = argv[2:]
    first = rest.index("--")
    second = rest.index("--", first + 1)
    ts_files, options, sources = rest[:first], rest[first + 1 : second], rest[second + 1 :]
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for ts in ts_files:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            run = subprocess.run([lupdate, *options, *sources, "-ts", copy], capture_output=True, text=True)
            if run.returncode != 0:
                faults.append(f"{ts}: lupdate failed:\n{run.stdout}{run.stderr}")
                continue
            kept, read = messages(ts), messages(copy)
            name = os.path.basename(ts)
            for key in sorted(set(read) - set(kept)):
                faults.append(f"{name}: no translation of [{key[0]}] {key[1]!r}")
            for key in sorted(set(kept) - set(read)):
                faults.append(f"{name}: [{key[0]}] {key[1]!r} is no longer in the sources")
            for key, (translation, kind) in sorted(kept.items()):
                if key not in read:
                    continue
                if kind in ("unfinished", "vanished", "obsolete") or not translation:
                    faults.append(f"{name}: no translation of [{key[0]}] {key[1]!r}")
                elif any(markers(t) != markers(key[1]) for t in ([translation] if isinstance(translation, str) else translation)):
                    faults.append(f"{name}: [{key[0]}] {key[1]!r} has the markers {markers(key[1])}, "
                                  f"its translation {translation!r} {markers(translation)}")
    for fault in faults:
        print(fault)
    count = len(messages(ts_files[0])) if ts_files else 0
    print(f"{len(ts_files)} translation file(s), {count} texts each: "
          + ("complete" if not faults else f"{len(faults)} fault(s)"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
