#!/usr/bin/env python3
"""Fails when a text the desktop shows for Kestrova is not in every language.

    check_desktop.py SOURCE_ROOT

The program's languages are those of translations/kestrova_<language>.ts.
Read for each of them:

- data/kestrova.desktop: GenericName, Comment and Keywords translated
  (Name is the program's name); Comment is the window's own subtitle as the
  language's .ts file has it, and GenericName says "re-encoder" with the
  language's word for it (translations/glossary/<language>.tsv).
- data/org.kestrova.Kestrova.metainfo.xml: every summary, paragraph, list
  item and screenshot caption has one translation per language beside it
  (AppStream's inline xml:lang), and the description names the START
  ENCODING button as the window's button reads.
- data/kestrova.rc.in: a version block of the language with its
  FileDescription, which is Kestrova and the metainfo's summary.

Each fault is named on a line of its own; exit status 1 when any is found.
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The Windows language of each of Kestrova's languages, for the .rc file.
WINDOWS_LANGUAGE = {"de": 0x0407, "fr": 0x040C, "es": 0x0C0A, "it": 0x0410, "pt_BR": 0x0416, "ru": 0x0419,
                    "pl": 0x0415, "tr": 0x041F, "zh_CN": 0x0804, "ja": 0x0411, "ko": 0x0412, "ar": 0x0401}
SUBTITLE = "Simple video re-encoder for TV/Computer playback"


def translation_of(ts, context, source):
    for ctx in ElementTree.parse(ts).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == source:
                return message.findtext("translation")
    return None


def glossary_word(root, language, english):
    with open(os.path.join(root, "translations", "glossary", language + ".tsv"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if not line.startswith("#") and len(fields) >= 2 and fields[0] == english:
                return fields[1]
    return None


def desktop_faults(root, languages):
    path = os.path.join(root, "data", "kestrova.desktop")
    entries = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, _, value = line.rstrip("\n").partition("=")
            entries[key] = value
    for key in ("GenericName", "Comment", "Keywords"):
        if not entries.get(key):
            yield "kestrova.desktop: no %s" % key
        for language in languages:
            value = entries.get("%s[%s]" % (key, language))
            if not value:
                yield "kestrova.desktop: no %s[%s]" % (key, language)
                continue
            ts = os.path.join(root, "translations", "kestrova_%s.ts" % language)
            if key == "Comment":
                window = translation_of(ts, "kestrova::EncoderApp", SUBTITLE)
                if value != window:
                    yield 'kestrova.desktop: Comment[%s] is "%s", the window says "%s"' % (language, value, window)
            if key == "GenericName":
                word = glossary_word(root, language, "re-encoder")
                if not word or word.lower() not in value.lower():
                    yield 'kestrova.desktop: GenericName[%s] "%s" does not say "%s" (re-encoder)' % (
                        language, value, word)
            if key == "Keywords" and not value.endswith(";"):
                yield "kestrova.desktop: Keywords[%s] does not end with ;" % language


def metainfo_faults(root, languages):
    path = os.path.join(root, "data", "org.kestrova.Kestrova.metainfo.xml")
    tree = ElementTree.parse(path)
    summaries = {}
    for parent in tree.getroot().iter():
        for tag in ("summary", "p", "li", "caption"):
            children = [c for c in parent if c.tag == tag]
            english = [c for c in children if c.get(XML_LANG) is None]
            if not english:
                continue
            for language in languages:
                translated = [c for c in children if c.get(XML_LANG) == language]
                if len(translated) != len(english) or any(not (c.text or "").strip() for c in translated):
                    yield "metainfo: %d <%s> in English under <%s>, %d in %s" % (
                        len(english), tag, parent.tag, len(translated), language)
            if tag == "summary":
                summaries = {c.get(XML_LANG, ""): c.text or "" for c in children}
    description = tree.getroot().find("description")
    for language in languages:
        ts = os.path.join(root, "translations", "kestrova_%s.ts" % language)
        button = translation_of(ts, "kestrova::EncoderApp", "START ENCODING")
        text = " ".join("".join(p.itertext()) for p in description.iter("p") if p.get(XML_LANG) == language)
        if not button or button not in text:
            yield 'metainfo: the %s description does not name the button "%s"' % (language, button)
    return summaries


def rc_faults(root, languages, summaries):
    with open(os.path.join(root, "data", "kestrova.rc.in"), encoding="utf-8") as f:
        rc = f.read()
    for language in languages:
        code = WINDOWS_LANGUAGE.get(language)
        if code is None:
            yield "kestrova.rc.in: no Windows language known for %s" % language
            continue
        block = re.search(r'BLOCK "%04x04b0"\s*BEGIN(.*?)END' % code, rc, re.S | re.I)
        if not block:
            yield "kestrova.rc.in: no version block for %s (%04x04b0)" % (language, code)
            continue
        description = re.search(r'VALUE "FileDescription", "([^"]*)"', block.group(1))
        summary = summaries.get(language, "")
        if not description or not summary or summary[1:] not in description.group(1):
            yield "kestrova.rc.in: the %s FileDescription is not Kestrova's summary in %s" % (language, language)
        if not re.search(r"0x%04x, 1200" % code, rc, re.I):
            yield "kestrova.rc.in: %s is not in the Translation list" % language


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1]
    languages = sorted(name[len("kestrova_"):-len(".ts")] for name in os.listdir(os.path.join(root, "translations"))
                       if name.startswith("kestrova_") and name.endswith(".ts") and name != "kestrova_en.ts")
    found = list(desktop_faults(root, languages))
    metainfo = metainfo_faults(root, languages)
    while True:
        try:
            found.append(next(metainfo))
        except StopIteration as end:
            summaries = end.value or {}
            break
    found += list(rc_faults(root, languages, summaries))
    for line in found:
        print(line)
    if found:
        print("%d desktop text fault(s)" % len(found))
        return 1
    print("the desktop's texts are in all %d languages" % len(languages))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
