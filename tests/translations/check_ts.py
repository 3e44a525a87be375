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
must have for every text with a count.

Each language says one thing with one word, as its glossary,
translations/glossary/<language>.tsv, gives it: ENGLISH<tab>WORD<tab>NOT,
where WORD (a stem, in any case) must be in the translation of every text
of the window (kestrova::EncoderApp, kestrova::BatchRun) whose English has
the term as a word, and none of NOT (words split by commas, as written) may
be in any translation of the file. And a text that names one of the
window's buttons (PAUSE, STOP, ...) names it as the button reads:

    kestrova_pl.ts: glossary: "pause" is "pauz" but kestrova::EncoderApp "Paused" reads "Wstrzymano"

Exit status 1 when any fault is found, 2 when the check cannot run.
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


WINDOW_CONTEXTS = ("kestrova::EncoderApp", "kestrova::BatchRun")
BUTTON = re.compile(r"^[A-Z][A-Z ]+[A-Z]$")


def glossary(path):
    terms = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 2 or not fields[0] or not fields[1]:
                raise ValueError("%s: every line is ENGLISH<tab>WORD[<tab>NOT,NOT]: %r" % (path, line))
            avoided = [w.strip() for w in fields[2].split(",") if w.strip()] if len(fields) > 2 else []
            terms.append((fields[0], fields[1], avoided))
    return terms


def translated_texts(path):
    """(context, source, [every form of its translation]) of each finished text."""
    tree = ElementTree.parse(path)
    for context in tree.getroot().iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete", "unfinished"):
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            yield context_name, message.findtext("source") or "", forms


def glossary_faults(path, name, terms):
    texts = list(translated_texts(path))
    shown = lambda text: text.replace("\n", "\\n")
    for english, word, avoided in terms:
        used = re.compile(r"\b%s" % re.escape(english), re.IGNORECASE)
        for context, source, forms in texts:
            for form in forms:
                for other in avoided:
                    if other in form:
                        yield '%s: glossary: "%s" is "%s", not "%s": %s "%s" reads "%s"' % (
                            name, english, word, other, context, shown(source), shown(form))
                if context in WINDOW_CONTEXTS and used.search(source) and word.lower() not in form.lower():
                    yield '%s: glossary: "%s" is "%s" but %s "%s" reads "%s"' % (
                        name, english, word, context, shown(source), shown(form))
    buttons = {source: forms[0] for context, source, forms in texts
               if context == "kestrova::EncoderApp" and BUTTON.match(source)}
    for context, source, forms in texts:
        for button, label in buttons.items():
            if source != button and re.search(r"\b%s\b" % re.escape(button), source):
                for form in forms:
                    if label not in form:
                        yield '%s: the button %s reads "%s" but %s "%s" reads "%s"' % (
                            name, button, label, context, shown(source), shown(form))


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
            if name != "kestrova_en.ts":
                language = re.sub(r"^.*?_", "", name[:-len(".ts")], count=1)
                terms_file = os.path.join(root, "translations", "glossary", language + ".tsv")
                if not os.path.exists(terms_file):
                    found.append("%s: no glossary (translations/glossary/%s.tsv)" % (name, language))
                else:
                    try:
                        terms = glossary(terms_file)
                    except ValueError as error:
                        print(error, file=sys.stderr)
                        return 2
                    found += list(glossary_faults(copy, name, terms))
    for line in found:
        print(line)
    if found:
        print("%d translation fault(s); scripts/translations update brings the files up to date" % len(found))
        return 1
    print("%d translation file(s) whole" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
