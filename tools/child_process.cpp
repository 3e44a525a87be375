#include "child_process.h"

#include "ffmpeg_tools.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// What starting a child is on every system; each system's own half, its
// start-up options, its pause and its way of ending a child, is in
// child_process_posix.cpp or child_process_win.cpp.

namespace kestrova {

void start_encoder_check(QProcess &process, const QString &tool)
{
    // Its first line says whether it is FFmpeg at all; the few lines of
    // the answer are read when it has ended.
    start_tool_question(process, tool, encoder_check_arguments());
}

void start_tool_question(QProcess &process, const QString &tool, const QStringList &arguments)
{
    prepare_child(process);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tool_program(tool), arguments, QIODevice::ReadOnly);
}

CapturedRun run_captured(const QString &program, const QStringList &arguments, int time_limit_ms,
                         const std::atomic<bool> *stop, int slice_ms)
{
    CapturedRun run;
    QProcess process;
    prepare_child(process);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool_program(program), arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        run.error = process.errorString();
        return run;
    }
    run.started = true;

    // Its running time: a pause (Ctrl+Z) as long as the limit is no hang.
    QElapsedTimer running;
    running.start();
    const qint64 paused_before = children_paused_ms();
    while (process.state() != QProcess::NotRunning) {
        if (stop && stop->load()) {
            run.stopped = true;
            break;
        }
        const qint64 left = time_limit_ms - (running.elapsed() - (children_paused_ms() - paused_before));
        if (left <= 0)
            break;
        // Slices keep both pipes drained and let a stop request through.
        process.waitForFinished(int(qMin<qint64>(slice_ms, left)));
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
        run.error = run.stopped ? QStringLiteral("stopped")
                                //: Why a tool gave no answer: %1 is a number of seconds, possibly with decimals
                                : QCoreApplication::translate("kestrova::ChildProcess", "timed out after %1 seconds")
                                      .arg(time_limit_ms / 1000.0);
    } else {
        run.finished = true;
        run.crashed = process.exitStatus() == QProcess::CrashExit;
        run.exit_code = process.exitCode();
        if (run.crashed)
            run.error = QCoreApplication::translate("kestrova::ChildProcess", "ended by a signal");
    }
    run.standard_output = process.readAllStandardOutput();
    run.standard_error = process.readAllStandardError();
    return run;
}

} // namespace kestrova
