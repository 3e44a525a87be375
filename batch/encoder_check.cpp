#include "encoder_check.h"

#include <QCoreApplication>

#include "tools/child_process.h"
#include "tools/diagnostics.h"
#include "tools/ffmpeg_tools.h"
#include "tools/tool_answers.h"

#include <QProcess>

#include <utility>

namespace kestrova {

EncoderCheck::EncoderCheck(QObject *parent)
    : QObject(parent)
{
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, &EncoderCheck::timed_out);
}

EncoderCheck::~EncoderCheck()
{
    stop();
}

void EncoderCheck::start(int time_limit_ms)
{
    if (running())
        return;
    running_ = true;
    ++checks_;
    why_not_.clear();
    if (versions_kept({ffmpeg_program, ffprobe_program})) {
        // Told from the event loop, as an asked check's answer is: START's
        // caller sees the check running first, and STOP may still cancel it.
        QMetaObject::invokeMethod(
            this,
            [this, check = checks_] {
                if (running_ && checks_ == check) {
                    running_ = false;
                    emit answered(true);
                }
            },
            Qt::QueuedConnection);
        return;
    }
    tools_ = {Tool{ffmpeg_program, nullptr, false, {}}, Tool{ffprobe_program, nullptr, false, {}}};
    for (Tool &tool : tools_) {
        tool.process = new QProcess(this);
        connect(tool.process, &QProcess::finished, this, [this, &tool] { ended(tool); });
        connect(tool.process, &QProcess::errorOccurred, this, [this, &tool](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                failed_to_start(tool);
        });
    }
    limit_.start(time_limit_ms);
    // Both at once, under the one limit: the slower of the two is all the
    // user waits for.
    for (Tool &tool : tools_) {
        if (running())
            start_encoder_check(*tool.process, tool.name);
    }
    lists_asked_ = {decoder_list_arguments(), encoder_list_arguments()};
    for (int k = 0; k < int(lists_.size()) && running(); ++k) {
        if (ffmpeg_list_kept(lists_asked_[k]))
            continue;
        lists_[k] = new QProcess(this);
        connect(lists_[k], &QProcess::finished, this, [this, k] { list_ended(k); });
        start_tool_question(*lists_[k], ffmpeg_program, lists_asked_[k]);
    }
}

void EncoderCheck::list_ended(int k)
{
    QProcess *const process = std::exchange(lists_[k], nullptr);
    if (!process)
        return;
    process->disconnect(this);
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0)
        keep_ffmpeg_list(lists_asked_[k], process->readAllStandardOutput());
    process->deleteLater();
}

namespace {

// Ends a child of the check that has not ended (it is killed and reaped),
// or reaps one that has; nothing of it is told any more.
void end_child(QObject *check, QProcess *process)
{
    if (!process)
        return;
    process->disconnect(check);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(-1);
    }
    process->deleteLater();
}

} // namespace

void EncoderCheck::stop()
{
    limit_.stop();
    running_ = false;
    for (QProcess *&list : lists_) {
        // One that has ended, its end not yet told, is kept (list_ended);
        // one not answered yet is ended, and the first file asks again.
        if (list && list->state() != QProcess::NotRunning)
            list->waitForFinished(0);
        end_child(this, std::exchange(list, nullptr));
    }
    // A check that did not answer in time, or that STOP or closing cut
    // short, is ended here; one that has ended is reaped.
    for (Tool &tool : tools_)
        end_child(this, std::exchange(tool.process, nullptr));
}

void EncoderCheck::failed_to_start(Tool &tool)
{
    if (!running() || tool.done)
        return;
    tool.done = true;
    //: Why FFmpeg was not found: %1 is the program's name (ffmpeg), %2 the system's reason
    tool.why_not = QCoreApplication::translate("kestrova::EncoderCheck", "%1 could not be started: %2")
                       .arg(tool.name, tool.process->errorString());
    finish_when_done();
}

void EncoderCheck::ended(Tool &tool)
{
    if (!running() || tool.done)
        return;
    tool.done = true;
    const QProcess &process = *tool.process;
    const QString asked = QStringLiteral("\"%1 -version\"").arg(tool.name);
    if (process.exitStatus() != QProcess::NormalExit) {
        //: Why FFmpeg was not found: %1 is the command asked ("ffmpeg -version", in quotation marks)
        tool.why_not = QCoreApplication::translate("kestrova::EncoderCheck", "%1 was ended by a signal").arg(asked);
    } else if (process.exitCode() != 0) {
        //: Why FFmpeg was not found: %1 is the command asked ("ffmpeg -version", in quotation marks), %2 its
        //: exit status
        tool.why_not = QCoreApplication::translate("kestrova::EncoderCheck", "%1 exited with status %2")
                           .arg(asked)
                           .arg(process.exitCode());
    } else {
        const QByteArray answer = tool.process->readAllStandardOutput();
        const bool itself = tool.name == ffmpeg_program ? names_ffmpeg(answer) : names_ffprobe(answer);
        if (!itself)
            //: Why FFmpeg was not found: %1 is the program's name (ffmpeg), %2 "FFmpeg" or "FFmpeg's
            //: ffprobe", %3 the start of what it answered
            tool.why_not = QCoreApplication::translate("kestrova::EncoderCheck",
                                                       "the program named %1 did not answer as %2 (\"%3\")")
                               .arg(tool.name,
                                    tool.name == ffmpeg_program
                                        ? QStringLiteral("FFmpeg")
                                        //: The tool, in "did not answer as %2"
                                        : QCoreApplication::translate("kestrova::EncoderCheck", "FFmpeg's ffprobe"),
                                    QString::fromLocal8Bit(answer.left(80).trimmed()));
    }
    finish_when_done();
}

void EncoderCheck::timed_out()
{
    if (!running())
        return;
    for (Tool &tool : tools_) {
        if (!tool.done) {
            tool.done = true;
            //: Why FFmpeg was not found: %1 is the program's name (ffmpeg); "-version" stays as it is
            tool.why_not = QCoreApplication::translate("kestrova::EncoderCheck",
                                                       "\"%1 -version\" did not answer in time")
                               .arg(tool.name);
        }
    }
    finish_when_done();
}

void EncoderCheck::finish_when_done()
{
    QStringList reasons;
    for (const Tool &tool : tools_) {
        if (!tool.done)
            return;
        if (!tool.why_not.isEmpty())
            reasons << tool.why_not;
    }
    why_not_ = reasons.join(QStringLiteral("; "));
    if (why_not_.isEmpty())
        keep_versions({ffmpeg_program, ffprobe_program});
    if (!why_not_.isEmpty())
        //: A line on standard output (a log line) before the "FFmpeg Not Found" box; %1 says which tool failed and how
        write_line(QCoreApplication::translate("kestrova::EncoderCheck", "FFmpeg not found: %1").arg(why_not_));
    stop();
    emit answered(why_not_.isEmpty());
}

} // namespace kestrova
