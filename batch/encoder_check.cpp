#include "encoder_check.h"

#include "tools/child_process.h"
#include "tools/diagnostics.h"
#include "tools/ffmpeg_tools.h"

#include <QProcess>

#include <utility>

namespace kestrova {

EncoderCheck::EncoderCheck(QObject *parent)
    : QObject(parent)
{
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this,
            [this] { finish(false, QStringLiteral("\"ffmpeg -version\" did not answer in time")); });
}

EncoderCheck::~EncoderCheck()
{
    cancel();
}

void EncoderCheck::start(int time_limit_ms)
{
    if (running())
        return;
    process_ = new QProcess(this);
    connect(process_, &QProcess::finished, this, &EncoderCheck::ended);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false, QStringLiteral("ffmpeg could not be started: ") + process_->errorString());
    });
    limit_.start(time_limit_ms);
    start_encoder_check(*process_);
}

void EncoderCheck::cancel()
{
    limit_.stop();
    QProcess *process = std::exchange(process_, nullptr);
    if (!process)
        return;
    // A check that did not answer in time, or that STOP or closing cut
    // short, is ended here; one that has ended is reaped.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(-1);
    }
    process->deleteLater();
}

void EncoderCheck::ended()
{
    if (!running())
        return;
    if (process_->exitStatus() != QProcess::NormalExit)
        return finish(false, QStringLiteral("\"ffmpeg -version\" was ended by a signal"));
    if (process_->exitCode() != 0)
        return finish(false, QStringLiteral("\"ffmpeg -version\" exited with status %1").arg(process_->exitCode()));
    const QByteArray answer = process_->readAllStandardOutput();
    if (!names_ffmpeg(answer))
        return finish(false, QStringLiteral("the program named ffmpeg did not answer as FFmpeg (\"%1\")")
                                 .arg(QString::fromLocal8Bit(answer.left(80).trimmed())));
    finish(true);
}

void EncoderCheck::finish(bool found, const QString &why_not)
{
    if (!running())
        return;
    why_not_ = why_not;
    if (!found)
        write_line(QStringLiteral("FFmpeg not found: ") + why_not);
    cancel();
    emit answered(found);
}

} // namespace kestrova
