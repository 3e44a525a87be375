#include "tool_answers.h"

#include "ffmpeg_tools.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include <memory>
#include <mutex>
#include <vector>

namespace kestrova {

namespace {

// Which program a start would run now: its path as PATH finds it, and
// what the drive says of the file (a copy replaced in place, or updated by
// the system, has another size or time). Empty when there is none.
QString identity_of(const QString &name)
{
    const QString program = tool_program(name);
    const QString path = QFileInfo(program).isAbsolute() ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    return QStringList{path, file.canonicalFilePath(), QString::number(file.size()),
                       QString::number(file.lastModified().toMSecsSinceEpoch()),
                       QString::number(file.metadataChangeTime().toMSecsSinceEpoch())}
        .join(QLatin1Char('\n'));
}

QString ffmpeg_identity()
{
    return identity_of(ffmpeg_program);
}

QString key(const QStringList &arguments)
{
    return arguments.join(QLatin1Char('\n'));
}

struct Kept {
    std::mutex lock;
    QString identity;
    QHash<QString, QByteArray> answers;
    // The programs that answered "-version", each by its identity.
    QSet<QString> versions;
};

Kept &kept()
{
    static Kept answers;
    return answers;
}

// Whether answers are kept for this ffmpeg: those of another are let go.
void meet(Kept &answers, const QString &identity)
{
    if (answers.identity != identity) {
        answers.identity = identity;
        answers.answers.clear();
    }
}

} // namespace

bool versions_kept(const QStringList &programs)
{
    Kept &answers = kept();
    for (const QString &program : programs) {
        const QString identity = identity_of(program);
        std::lock_guard hold(answers.lock);
        if (identity.isEmpty() || !answers.versions.contains(identity))
            return false;
    }
    return true;
}

void keep_versions(const QStringList &programs)
{
    Kept &answers = kept();
    for (const QString &program : programs) {
        const QString identity = identity_of(program);
        std::lock_guard hold(answers.lock);
        if (!identity.isEmpty())
            answers.versions.insert(identity);
    }
}

QList<QStringList> ffmpeg_list_questions()
{
    return {decoder_list_arguments(), encoder_list_arguments(), format_list_arguments(), filter_list_arguments()};
}

bool ffmpeg_list_kept(const QStringList &arguments)
{
    const QString identity = ffmpeg_identity();
    Kept &answers = kept();
    std::lock_guard hold(answers.lock);
    meet(answers, identity);
    return !identity.isEmpty() && answers.answers.contains(key(arguments));
}

void keep_ffmpeg_list(const QStringList &arguments, const QByteArray &standard_output)
{
    const QString identity = ffmpeg_identity();
    if (identity.isEmpty())
        return;
    Kept &answers = kept();
    std::lock_guard hold(answers.lock);
    meet(answers, identity);
    answers.answers.insert(key(arguments), standard_output);
}

QList<CapturedRun> ffmpeg_lists(const QList<QStringList> &asked, int time_limit_ms, const std::atomic<bool> *stop,
                                int slice_ms)
{
    QList<CapturedRun> runs(asked.size());
    const QString identity = ffmpeg_identity();
    QList<qsizetype> missing;
    {
        Kept &answers = kept();
        std::lock_guard hold(answers.lock);
        meet(answers, identity);
        for (qsizetype k = 0; k < asked.size(); ++k) {
            const auto known = answers.answers.constFind(key(asked[k]));
            if (!identity.isEmpty() && known != answers.answers.constEnd()) {
                runs[k].started = runs[k].finished = true;
                runs[k].exit_code = 0;
                runs[k].standard_output = *known;
            } else {
                missing.append(k);
            }
        }
    }
    // The rest at once: each on a thread of its own (a child is used only
    // on the thread that starts it), the first on this one.
    std::vector<std::unique_ptr<QThread>> helpers;
    for (qsizetype m = 1; m < missing.size(); ++m) {
        const qsizetype k = missing[m];
        helpers.emplace_back(QThread::create([&runs, &asked, k, time_limit_ms, stop, slice_ms] {
            runs[k] = run_captured(ffmpeg_program, asked[k], time_limit_ms, stop, slice_ms);
        }));
        helpers.back()->start();
    }
    if (!missing.isEmpty())
        runs[missing.first()] = run_captured(ffmpeg_program, asked[missing.first()], time_limit_ms, stop, slice_ms);
    for (const std::unique_ptr<QThread> &helper : helpers)
        helper->wait();
    if (identity.isEmpty())
        return runs;
    Kept &answers = kept();
    std::lock_guard hold(answers.lock);
    meet(answers, identity);
    for (const qsizetype k : missing) {
        if (runs[k].finished && !runs[k].crashed && runs[k].exit_code == 0)
            answers.answers.insert(key(asked[k]), runs[k].standard_output);
    }
    return runs;
}

} // namespace kestrova
