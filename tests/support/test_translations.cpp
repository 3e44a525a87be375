/*
 * Loads the JSON description of a language's translation and pairs it with the .qm file of the
 * same base name. Texts are stored and looked up through one joined key, so filling the table and
 * asking it cannot disagree. The JSON serves a test's expectations, while install() gives the
 * application the .qm.
 */
#include "test_translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTranslator>

namespace kestrova::testing {

namespace {

QString key(const QString &context, const QString &source)
{
    // The null character keeps pairs apart: "ab" with "c" and "a" with "bc" would otherwise share
    // a key.
    return context + QChar(0) + source;
}

} // namespace

QStringList kestrova_languages()
{
    return QString::fromLatin1(KESTROVA_LANGUAGES).split(QLatin1Char(','));
}

TestTranslation test_translation(const QString &language)
{
    const QString base = QStringLiteral(KESTROVA_TRANSLATIONS_UNDER_TEST "/kestrova_") + language;
    QFile file(base + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("No translation under test for %s: %s", qPrintable(language), qPrintable(file.fileName()));
    const QJsonObject read = QJsonDocument::fromJson(file.readAll()).object();
    TestTranslation t;
    t.language = language;
    t.stand_in = read.value("stand_in").toBool();
    t.right_to_left = read.value("right_to_left").toBool();
    t.qm = base + QStringLiteral(".qm");
    QSet<QString> kept_as_is;
    for (const QJsonValue &entry : read.value("texts").toArray()) {
        const QString source = entry["source"].toString();
        const QString translation = entry["translation"].toString();
        t.texts.insert(key(entry["context"].toString(), source), translation);
        // Qt's marker for the layout direction is not a text on screen, so it stays out of the
        // English check.
        if (source == QLatin1String("QT_LAYOUT_DIRECTION"))
            continue;
        (translation == source ? kept_as_is : t.english).insert(source);
    }
    // A source can occur in several contexts. If one of them keeps it as it is, seeing it proves
    // nothing, so it is dropped even where another translates it.
    t.english -= kept_as_is;
    return t;
}

QString TestTranslation::text(const char *context, const char *source) const
{
    const auto found = texts.find(key(QString::fromUtf8(context), QString::fromUtf8(source)));
    if (found == texts.end()) {
        // qFail records the failure but does not leave the test function, so the caller goes on
        // with an empty text.
        QTest::qFail(qPrintable(QStringLiteral("%1 has no text %2 \"%3\"").arg(language, context, source)), __FILE__,
                     __LINE__);
        return {};
    }
    return *found;
}

std::shared_ptr<QTranslator> TestTranslation::install() const
{
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(qm))
        qFatal("Cannot load %s", qPrintable(qm));
    QCoreApplication::installTranslator(translator.get());
    // The deleter's captured copy owns the translator, which is therefore removed from the
    // application before it is destroyed.
    return std::shared_ptr<QTranslator>(translator.get(), [translator](QTranslator *) {
        QCoreApplication::removeTranslator(translator.get());
    });
}

QString TestTranslation::posix_locale() const
{
    static const QHash<QString, QString> regions = {
        {"de", "de_DE"}, {"fr", "fr_FR"}, {"es", "es_ES"}, {"it", "it_IT"}, {"ru", "ru_RU"},
        {"pl", "pl_PL"}, {"tr", "tr_TR"}, {"ja", "ja_JP"}, {"ko", "ko_KR"}, {"ar", "ar_EG"},
    };
    // A language outside the table stands for itself: "pt_BR" gives "pt_BR.UTF-8", "de" gives
    // "de_DE.UTF-8".
    return regions.value(language, language) + QStringLiteral(".UTF-8");
}

} // namespace kestrova::testing
