#!/usr/bin/env python3
"""Fails when a translation is not whole.

    check_ts.py LUPDATE SOURCE_ROOT FILE.ts...

Each .ts file is copied to a temporary folder and brought up to date there
from the sources, as `scripts/translations update` would (the files
themselves are left as they are), and then read: every text of the
program must be translated and finished, no translation may be left over
from a text that is gone, and every placeholder of a text (%1, %2, ...)
must be in its translation. Each fault is named on a line of its own:

    kestrova_de.ts: unfinished: kestrova::EncoderApp "START ENCODING"

kestrova_en.ts holds only the plural forms of the English texts, which it
must have for every text with a count. Exit status 1 when any fault is
found, 2 when the check cannot run.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SOURCE_FOLDERS = ["window", "desktop", "cli", "batch", "tools"]
SOURCE_FILES = ["main.cpp"]
PLACEHOLDER = re.compile(r"%(\d+)")


def sources(root):
    found = [os.path.join(root, name) for name in SOURCE_FILES]
    for folder in SOURCE_FOLDERS:
        path = os.path.join(root, folder)
        found += sorted(os.path.join(path, name) for name in os.listdir(path) if name.endswith((".cpp", ".h")))
    return found


def faults(path, name):
    tree = ElementTree.parse(path)
    for context in tree.getroot().iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            what = '%s "%s"' % (context_name, source.replace("\n", "\\n"))
            comment = message.findtext("comment")
            if comment:
                what += " (%s)" % comment
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                yield "%s: vanished: %s" % (name, what)
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            if kind == "unfinished" or not forms or any(not form.strip() for form in forms):
                yield "%s: unfinished: %s" % (name, what)
                continue
            wanted = set(PLACEHOLDER.findall(source))
            for form in forms:
                missing = wanted - set(PLACEHOLDER.findall(form))
                if missing:
                    yield "%s: placeholder %s missing: %s" % (
                        name, ", ".join("%" + n for n in sorted(missing)), what)
                    break


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    lupdate, root, files = argv[1], argv[2], argv[3:]
    found = []
    with tempfile.TemporaryDirectory() as work:
        for ts in files:
            name = os.path.basename(ts)
            copy = os.path.join(work, name)
            shutil.copyfile(ts, copy)
            command = [lupdate, "-silent", "-locations", "none", "-tr-function-alias", "translate+=counted_text"]
            if name == "kestrova_en.ts":
                command.append("-pluralonly")
            command += sources(root) + ["-ts", copy]
            run = subprocess.run(command, capture_output=True, text=True)
            if run.returncode != 0:
                print("%s: lupdate failed:\n%s%s" % (name, run.stdout, run.stderr), file=sys.stderr)
                return 2
            found += list(faults(copy, name))
    for line in found:
        print(line)
    if found:
        print("%d translation fault(s); scripts/translations update brings the files up to date" % len(found))
        return 1
    print("%d translation file(s) whole" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
