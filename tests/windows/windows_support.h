#pragma once

// What the Windows tests add to the shared helpers: the fake tools first
// on PATH and a scenario folder that tells them what to do.

#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <windows.h>

namespace kestrova::testing {

// The fakes built beside the test program, found before any real tool.
inline void put_fakes_first_on_path()
{
    const QString fakes = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/" KESTROVA_FAKES);
    qputenv("PATH", (fakes + ";" + qEnvironmentVariable("PATH")).toLocal8Bit());
}

// Wine runs these tests here; a few Windows behaviours it does not show.
inline bool under_wine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

class Scenario
{
public:
    explicit Scenario(int width = 320, int height = 180, double duration = 10.0)
    {
        qputenv("KESTROVA_FAKE", QDir::toNativeSeparators(dir_.path()).toLocal8Bit());
        write("probe.json", QStringLiteral("{\"streams\": [{\"width\": %1, \"height\": %2, \"duration\": \"%3\", "
                                           "\"avg_frame_rate\": \"25/1\"}]}")
                                .arg(width)
                                .arg(height)
                                .arg(duration)
                                .toUtf8());
    }
    void set(const char *flag) { write(flag, "1"); }
    void set_text(const char *flag, const QByteArray &text) { write(flag, text); }
    void clear(const char *flag) { QFile::remove(dir_.filePath(QLatin1String(flag))); }
    bool started() const { return QFile::exists(dir_.filePath("started")); }
    // Each encode's arguments, as the fake received them.
    QList<QStringList> encodes() const
    {
        QFile f(dir_.filePath("calls.txt"));
        QList<QStringList> calls;
        if (!f.open(QIODevice::ReadOnly))
            return calls;
        for (const QString &call : QString::fromUtf8(f.readAll()).split("\n\n", Qt::SkipEmptyParts)) {
            const QStringList args = call.split('\n', Qt::SkipEmptyParts);
            if (!args.contains("-filters"))
                calls << args;
        }
        return calls;
    }

private:
    void write(const char *name, const QByteArray &content)
    {
        QFile f(dir_.filePath(QLatin1String(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
    }
    QTemporaryDir dir_;
};

} // namespace kestrova::testing
