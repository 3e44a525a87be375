#include "encoder_check.h"

#include "tools/child_process.h"

#include <QProcess>

#include <utility>

namespace kestrova {

EncoderCheck::EncoderCheck(QObject *parent)
    : QObject(parent)
{
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, [this] { finish(false); });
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
    connect(process_, &QProcess::finished, this, [this] { finish(true); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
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

void EncoderCheck::finish(bool found)
{
    if (!running())
        return;
    cancel();
    emit answered(found);
}

} // namespace kestrova
