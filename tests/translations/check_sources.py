#!/usr/bin/env python3
"""Fails when a text the user sees bypasses translation.

    check_sources.py SOURCE_ROOT [FILE...]

Reads the program's sources (main.cpp, window/, desktop/, cli/, batch/,
tools/), or the files named, for English words that reach the user without
a translation call: a Qt string literal (QStringLiteral("..."),
QLatin1String("..."), QString("..."), QString::fromUtf8("...")) or a plain
literal set into a text by .arg("...") whose text reads as words (two
words of letters, "no session bus"). Such a literal is how an untranslated
reason gets into a translated sentence ("Could not keep the machine awake
during the batch: no session bus"), or is returned as a reason the window
shows. Texts of the program's own that are not for reading (a pattern
matched in ffmpeg's output, a D-Bus name, a tag written into the files) are
listed in not_user_texts.tsv beside this script, each with why; a literal
compared with what a tool or Qt said (.contains("..."), == "...") is read,
not shown, and passes. Comments are not read. Each fault is named on a line of its own:

    tools/probe.cpp:82: English shown without translation: "the answer is not JSON (%1)"

Exit status 1 when any fault is found, 2 when the check cannot run.
"""
import os
import re
import sys

SOURCE_FOLDERS = ["window", "desktop", "cli", "batch", "tools"]
SOURCE_FILES = ["main.cpp"]
ALLOWED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "not_user_texts.tsv")

# A Qt string made from a literal, or a literal handed to .arg().
LITERAL = re.compile(
    r'(?:\b(?:QStringLiteral|QLatin1String|QLatin1StringView|QString|QString::fromUtf8|QString::fromLatin1)'
    r'|\.arg)\s*\(\s*"((?:[^"\\\n]|\\.)*)"')
# A literal compared with what a tool or a library said is read, not shown.
MATCHED = re.compile(r"(?:\b(?:contains|startsWith|endsWith|indexOf|compare)\s*\(|[=!]=)\s*$")
# Two words of letters with a space between: English for a reader. A name,
# a path, an option or a format ("%1%", "-map") has no such pair.
WORDS = re.compile(r"[A-Za-z][a-z]+ [a-z]{2,}")


def sources(root):
    found = [os.path.join(root, name) for name in SOURCE_FILES]
    for folder in SOURCE_FOLDERS:
        path = os.path.join(root, folder)
        found += sorted(os.path.join(path, name) for name in os.listdir(path) if name.endswith((".cpp", ".h")))
    return found


def without_comments(text):
    """The text with every comment blanked out (line breaks kept), strings untouched."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def allowed(path):
    found = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 3 or not fields[2].strip():
                raise ValueError("%s: every line is PATH<tab>TEXT<tab>WHY: %r" % (path, line))
            found.add((fields[0], fields[1]))
    return found


def faults(root, files, allowed_texts):
    for path in files:
        name = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8") as f:
            text = without_comments(f.read())
        for match in LITERAL.finditer(text):
            literal = match.group(1)
            if not WORDS.search(literal) or (name, literal) in allowed_texts:
                continue
            if MATCHED.search(text[max(0, match.start() - 40):match.start()]):
                continue
            line = text.count("\n", 0, match.start()) + 1
            yield '%s:%d: English shown without translation: "%s"' % (name, line, literal)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1]
    files = [os.path.abspath(f) for f in argv[2:]] or sources(root)
    try:
        allowed_texts = allowed(ALLOWED)
    except (OSError, ValueError) as error:
        print(error, file=sys.stderr)
        return 2
    found = list(faults(os.path.abspath(root), files, allowed_texts))
    for line in found:
        print(line)
    if found:
        print("%d text(s) shown without translation: put each through QCoreApplication::translate or tr(), "
              "or, if no one reads it, list it in %s with why" % (len(found), os.path.relpath(ALLOWED, root)))
        return 1
    print("no English text bypasses translation")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
