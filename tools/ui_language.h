#pragma once

#include <QString>

// The language of the program's own texts: the user's, where Kestrova
// speaks it, with Qt's own translations for its standard buttons and
// dialogs; English everywhere else.

namespace kestrova {

enum class UiTexts {
    // The first of the user's languages (QLocale::system().uiLanguages(),
    // which follows LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, on Linux)
    // that Kestrova has a translation for.
    Translated,
    // English whatever the locale: what scripts read (kestrova-cli --json).
    English,
};

// Installs the translations on the application, which must exist, in place
// of those an earlier call installed. Returns the language chosen ("de",
// "pt_BR"; "en" for English, which needs no translation).
QString use_ui_language(UiTexts texts = UiTexts::Translated);

// QCoreApplication::translate(context, source, comment, n) for a text with
// a count (%n), whose source is the English plural ("%n videos"). Where no
// translation in use has the text, as in English, the English forms of
// translations/kestrova_en.ts are used ("1 video"), so that no count reads
// "1 videos" whatever the program installed. lupdate takes it for
// translate() (-tr-function-alias translate+=counted_text).
QString counted_text(const char *context, const char *source, const char *comment, int n);

// Whether the texts in use read right to left (Arabic): their translation
// says so, and the window is mirrored.
bool ui_right_to_left();

// A file or folder name as it is set into a sentence of the texts in use.
// In a right-to-left sentence a name of left-to-right letters would take
// its neighbouring punctuation along ("clip (2)" showing as "(clip (2"),
// so it is isolated from the sentence (U+2068 FIRST STRONG ISOLATE ...
// U+2069 POP DIRECTIONAL ISOLATE) and keeps its own direction; elsewhere it
// is the name itself, so that English texts stay exactly as they were.
QString embedded_name(const QString &name);

} // namespace kestrova
