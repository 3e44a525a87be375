#!/usr/bin/env python3
"""Makes the translation the tests check each language with.

    translations_under_test.py LUPDATE LRELEASE SOURCE_ROOT OUT_FOLDER FILE.ts...

Each .ts file is brought up to date with the sources in a copy, as
check_ts.py does. Where it is whole, it is the translation under test: its
.qm is the one the programs embed. Where it is not yet whole, a stand-in
takes its place, in which every line of a text reads as its English source
after a mark of the language ("\u2039de\u203a Overall Progress"), so that no English
text can pass for translated and each text is a little longer than the
English. Either way OUT_FOLDER gets kestrova_<language>.qm and
kestrova_<language>.json: whether it is a stand-in, whether it reads right to
left, and every text with its translation (the first plural form), which the
tests compare what they read with.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_ts  # noqa: E402

RIGHT_TO_LEFT = {"ar", "fa", "he", "ur"}


def stand_in(tree, language):
    mark = "\u2039%s\u203a " % language
    rtl = "RTL" if language.split("_")[0] in RIGHT_TO_LEFT else "LTR"
    for context in tree.getroot().iter("context"):
        for message in list(context.iter("message")):
            translation = message.find("translation")
            if translation is None:
                translation = ElementTree.SubElement(message, "translation")
            if translation.get("type") in ("vanished", "obsolete"):
                context.remove(message)
                continue
            translation.attrib.pop("type", None)
            source = message.findtext("source") or ""
            # Each line marked, so that no line of a box passes for translated.
            text = rtl if source == "QT_LAYOUT_DIRECTION" else "\n".join(
                mark + line if line else line for line in source.split("\n"))
            if message.get("numerus") == "yes":
                forms = list(translation.iter("numerusform")) or [ElementTree.SubElement(translation, "numerusform")]
                for form in forms:
                    form.text = text
            else:
                translation.text = text


def texts(tree):
    found = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete", "unfinished"):
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                text = forms[0] if forms else ""
            else:
                text = translation.text or ""
            found.append({"context": name, "source": message.findtext("source") or "",
                          "comment": message.findtext("comment") or "", "translation": text})
    return found


def main(argv):
    if len(argv) < 6:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    lupdate, lrelease, root, out, files = argv[1], argv[2], argv[3], argv[4], argv[5:]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for ts in files:
            name = os.path.basename(ts)
            language = name[len("kestrova_"):-len(".ts")]
            copy = os.path.join(work, name)
            shutil.copyfile(ts, copy)
            command = [lupdate, "-silent", "-locations", "none", "-tr-function-alias", "translate+=counted_text"]
            command += check_ts.sources(root) + ["-ts", copy]
            run = subprocess.run(command, capture_output=True, text=True)
            if run.returncode != 0:
                print("%s: lupdate failed:\n%s%s" % (name, run.stdout, run.stderr), file=sys.stderr)
                return 2
            whole = not list(check_ts.faults(copy, name))
            tree = ElementTree.parse(copy)
            if not whole:
                stand_in(tree, language)
                tree.write(copy, encoding="utf-8", xml_declaration=True)
            qm = os.path.join(out, "kestrova_%s.qm" % language)
            run = subprocess.run([lrelease, "-silent", copy, "-qm", qm], capture_output=True, text=True)
            if run.returncode != 0:
                print("%s: lrelease failed:\n%s%s" % (name, run.stdout, run.stderr), file=sys.stderr)
                return 2
            found = texts(tree)
            direction = [t["translation"] for t in found if t["source"] == "QT_LAYOUT_DIRECTION"]
            with open(os.path.join(out, "kestrova_%s.json" % language), "w", encoding="utf-8") as f:
                json.dump({"language": language, "stand_in": not whole,
                           "right_to_left": direction == ["RTL"], "texts": found}, f, ensure_ascii=False, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
