// The window as a German user of Windows starts it: scripts/windows test runs
// this program under Wine with a German locale, and the program finds the
// language as kestrova.exe does, from the system (GetUserPreferredUILanguages
// behind QLocale::system()).

#include "support/test_translations.h"
#include "support/window_driver.h"
#include "tools/ui_language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

using namespace kestrova;
using namespace kestrova::testing;

class WindowsLanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void the_window_in_german();
};

void WindowsLanguageTest::the_window_in_german()
{
    // Wine takes the language from the Unix locale it starts under.
    if (!QLocale::system().uiLanguages().value(0).startsWith("de"))
        QSKIP("not started under a German locale (scripts/windows test starts it under one)");
    const TestTranslation german = test_translation("de");
    // A stand-in, while the real one is unfinished, goes in the translations
    // folder beside the program, where the program looks first.
    const QString beside = QCoreApplication::applicationDirPath() + "/translations/kestrova_de.qm";
    const auto tidy = qScopeGuard([&] { QFile::remove(beside); });
    if (german.stand_in) {
        QVERIFY(QDir().mkpath(QCoreApplication::applicationDirPath() + "/translations"));
        QFile::remove(beside);
        QVERIFY(QFile::copy(german.qm, beside));
    }
    QCOMPARE(use_ui_language(), QString("de"));

    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(w.root.get()));
    QStringList texts;
    for (const QLabel *label : w.root->findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : w.root->findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QComboBox *list : w.root->findChildren<QComboBox *>()) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    }
    QStringList left;
    for (const QString &text : texts) {
        if (german.english.contains(text))
            left << text;
    }
    QVERIFY2(left.isEmpty(), qPrintable("English left: " + left.join(" | ")));
    QVERIFY(texts.contains(german.text("kestrova::EncoderApp", "START ENCODING")));
    // Every control inside the window, whole.
    const QRect window = w.root->rect();
    for (const QWidget *control : w.root->findChildren<QWidget *>()) {
        if (!control->isVisible() || control->isWindow())
            continue;
        const QRect at(control->mapTo(w.root.get(), QPoint(0, 0)), control->size());
        QVERIFY2(window.contains(at), qPrintable(control->objectName()));
    }
    use_ui_language(UiTexts::English);
}

QTEST_MAIN(WindowsLanguageTest)
#include "test_windows_language.moc"
