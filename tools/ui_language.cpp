#include "ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QTranslator>

#include <atomic>
#include <utility>

namespace kestrova {

namespace {

// Set at start, before any batch runs, and read by the batch's worker thread.
std::atomic<bool> right_to_left{false};
// What use_ui_language() installed, taken out again by its next call.
QList<QTranslator *> installed;

void install(QTranslator *translator)
{
    QCoreApplication::installTranslator(translator);
    installed.append(translator);
}

// Qt decides the window's layout direction by this text of its own (the
// translation of "QT_LAYOUT_DIRECTION" is "RTL" in right-to-left
// languages); it is one of Kestrova's texts too, so that each translation
// of Kestrova says it.
const char *const layout_direction_context = "QGuiApplication";
const struct {
    const char *source;
    const char *comment;
} layout_direction =
    //: Only "LTR" (left to right) or "RTL" (right to left, as in Arabic), never a translation: Qt lays out
    //: the window by it, and Kestrova isolates file names in right-to-left sentences by it.
    QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
                       "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// Where Qt's own translations are: beside the program on Windows (the zip
// and the MSI carry them in translations\), Qt's own folder elsewhere.
QStringList qt_translation_folders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

} // namespace

QString use_ui_language(UiTexts texts)
{
    QCoreApplication *app = QCoreApplication::instance();
    for (QTranslator *translator : std::as_const(installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    right_to_left = false;
    if (texts == UiTexts::English)
        return QStringLiteral("en");

    // The first of the user's languages that Kestrova speaks; English is
    // one of them, and ends the search as any other does. A kestrova_<lang>.qm
    // in the program's translations folder stands in for the built-in one of
    // its language, so that a translator sees their work in the window
    // without building Kestrova (and the tests use a stand-in translation).
    auto *own = new QTranslator(app);
    const auto load_own = [&](const QString &folder) {
        return own->load(QLocale::system(), QStringLiteral("kestrova"), QStringLiteral("_"), folder);
    };
    if (!(load_own(qt_translation_folders().first()) || load_own(QStringLiteral(":/i18n")))
        || own->language().startsWith(QLatin1String("en"))) {
        delete own;
        return QStringLiteral("en");
    }
    const QString language = own->language();
    // Qt's texts in the same language as Kestrova's, never in another: a
    // user whose first language Kestrova lacks reads one language throughout.
    for (const QString &folder : qt_translation_folders()) {
        auto *qt = new QTranslator(app);
        if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            install(qt);
            break;
        }
        delete qt;
    }
    // Installed last, so that its texts win over Qt's where both have one.
    install(own);
    right_to_left = QCoreApplication::translate(layout_direction_context, layout_direction.source,
                                                layout_direction.comment)
                    == QLatin1String("RTL");
    return language;
}

QString counted_text(const char *context, const char *source, const char *comment, int n)
{
    const QString translated = QCoreApplication::translate(context, source, comment, n);
    // What translate() gives when no translation has the text.
    QString untranslated = QString::fromUtf8(source);
    untranslated.replace(QLatin1String("%n"), QString::number(n));
    if (translated != untranslated)
        return translated;
    // Loaded once, whichever thread asks first; only read afterwards.
    static const QTranslator *const english = [] {
        auto *plurals = new QTranslator;
        if (!plurals->load(QStringLiteral(":/i18n/kestrova_en.qm")))
            qWarning("The English plural forms (:/i18n/kestrova_en.qm) are missing");
        return plurals;
    }();
    QString form = english->translate(context, source, comment, n);
    if (form.isEmpty())
        return translated;
    form.replace(QLatin1String("%n"), QString::number(n));
    return form;
}

bool ui_right_to_left()
{
    return right_to_left;
}

QString embedded_name(const QString &name)
{
    if (!right_to_left)
        return name;
    return QChar(0x2068) + name + QChar(0x2069);
}

} // namespace kestrova
