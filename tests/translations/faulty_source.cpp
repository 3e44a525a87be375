// Texts the source check must name, and texts it must let pass: the planted
// faults are English handed back as a reason and English set into a
// translated sentence. Never built; read by the suite's
// translations_check_names_each_untranslated_text test.
#include <QCoreApplication>
#include <QString>

QString why_not_written(bool full)
{
    if (full)
        return QStringLiteral("the output drive is full (%1)").arg(28);
    // A translated reason passes.
    return QCoreApplication::translate("kestrova::Fixture", "the output folder could not be written to");
}

QString could_not_keep_awake()
{
    return QCoreApplication::translate("kestrova::Fixture", "Could not keep the machine awake: %1")
        .arg("no session bus");
}

bool says_disk_full(const QString &line)
{
    // What ffmpeg says is read, not shown: "No space left on device".
    return line.contains(QLatin1String("No space left on device"));
}
