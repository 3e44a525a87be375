#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace kestrova::testing {

// The translation a test checks a language with (made by
// tests/translations/translations_under_test.py at build time): the real
// one where it is whole, and until then a stand-in in which every text is
// its English source after a mark of the language ("‹de› STOP"). So the
// tests hold now and check the real texts once the translators are done,
// with no change to them.
struct TestTranslation {
    QString language; // "de", "pt_BR"
    bool stand_in = false;
    bool right_to_left = false;
    QString qm; // the .qm file
    // Each text's translation (the first plural form), by context and source.
    QHash<QString, QString> texts;
    // The English texts that must not be seen in this language: every
    // source whose translation differs from it ("Status" may stay "Status").
    QSet<QString> english;

    // The translation of source in context; fails the test where it has none.
    QString text(const char *context, const char *source) const;
    // Installed on the application until the returned object goes.
    std::shared_ptr<QTranslator> install() const;
    // A locale of the language as LANG names it ("de_DE.UTF-8").
    QString posix_locale() const;
};

// Every language Kestrova speaks, in CMakeLists.txt's order.
QStringList kestrova_languages();
TestTranslation test_translation(const QString &language);

} // namespace kestrova::testing
