#include "child_process.h"

#include "diagnostics.h"
#include "ffmpeg_tools.h"
#include "file_system.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace kestrova {

#ifdef Q_OS_WIN
// One job for every child of the program, closed by Windows when the program
// ends however it ends (a crash, Task Manager): the job's last handle goes,
// and with it every process in it.
void *children_job()
{
    static const HANDLE job = [] {
        const HANDLE made = CreateJobObjectW(nullptr, nullptr);
        if (!made) {
            write_line(QStringLiteral("Could not make the job that ends ffmpeg with Kestrova (%1); an encoder may "
                                      "outlive a Kestrova that is killed")
                           .arg(windows_error_text(GetLastError())));
            return made;
        }
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
            write_line(QStringLiteral("Could not set the job that ends ffmpeg with Kestrova (%1); an encoder may "
                                      "outlive a Kestrova that is killed")
                           .arg(windows_error_text(GetLastError())));
        }
        return made;
    }();
    return job;
}
#endif

QString tool_program(const QString &name)
{
#ifdef Q_OS_WIN
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name + QStringLiteral(".exe"));
        if (QFileInfo::exists(beside))
            return beside;
    }
#endif
    return name;
}

void prepare_child(QProcess &process, int inherited_handle)
{
#ifdef Q_OS_WIN
    Q_UNUSED(inherited_handle); // paths are plain there
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *args) {
        // No console window flashes up for a console tool.
        args->flags |= CREATE_NO_WINDOW;
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
    });
    // Into the job as soon as it runs; ffmpeg starts no children of its own
    // before it has read its arguments, so none escapes the job.
    QObject::connect(&process, &QProcess::started, &process, [&process] {
        const HANDLE job = children_job();
        if (!job)
            return; // already said, once
        const HANDLE child = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, DWORD(process.processId()));
        if (!child || !AssignProcessToJobObject(job, child)) {
            write_line(QStringLiteral("Could not tie %1 (process %2) to Kestrova's job (%3); it may outlive a "
                                      "Kestrova that is killed")
                           .arg(process.program())
                           .arg(process.processId())
                           .arg(windows_error_text(GetLastError())));
        }
        if (child)
            CloseHandle(child);
    });
#elif defined(Q_OS_LINUX)
    // Runs in the child between fork and exec: async-signal-safe calls only.
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent, inherited_handle] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A process group of its own: Ctrl+C on a terminal reaches the
        // program alone, which stops its child itself (and knows then that
        // the child was stopped, not that it failed).
        setpgid(0, 0);
        if (inherited_handle >= 0)
            fcntl(inherited_handle, F_SETFD, 0);
        // An ignored signal stays ignored across exec; the tools get the
        // usual SIGPIPE whatever this program does with it.
        signal(SIGPIPE, SIG_DFL);
        if (getppid() != parent)
            _exit(127); // the parent died before the request took hold
    });
#else
    Q_UNUSED(process);
    Q_UNUSED(inherited_handle);
#endif
}

void start_encoder_check(QProcess &process, const QString &tool)
{
    prepare_child(process);
    process.setStandardInputFile(QProcess::nullDevice());
    // Its first line says whether it is FFmpeg at all; the few lines of
    // the answer are read when it has ended.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tool_program(tool), encoder_check_arguments(), QIODevice::ReadOnly);
}

CapturedRun run_captured(const QString &program, const QStringList &arguments, int time_limit_ms,
                         const std::atomic<bool> *cancel, int slice_ms)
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

    const QDeadlineTimer deadline(time_limit_ms);
    while (process.state() != QProcess::NotRunning) {
        if (cancel && cancel->load()) {
            run.cancelled = true;
            break;
        }
        if (deadline.hasExpired())
            break;
        // Slices keep both pipes drained and let a cancel request through.
        process.waitForFinished(int(qMin<qint64>(slice_ms, qMax<qint64>(1, deadline.remainingTime()))));
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
        run.error = run.cancelled ? QStringLiteral("cancelled")
                                  : QStringLiteral("timed out after %1 seconds").arg(time_limit_ms / 1000.0);
    } else {
        run.finished = true;
        run.crashed = process.exitStatus() == QProcess::CrashExit;
        run.exit_code = process.exitCode();
        if (run.crashed)
            run.error = QStringLiteral("ended by a signal");
    }
    run.standard_output = process.readAllStandardOutput();
    run.standard_error = process.readAllStandardError();
    return run;
}

void stop_child(QProcess &process, int grace_ms, const std::atomic<bool> *at_once, int slice_ms)
{
    if (process.state() == QProcess::NotRunning)
        return;
#ifndef Q_OS_WIN
    process.terminate();
    QDeadlineTimer grace(grace_ms);
    while (!(at_once && *at_once)) {
        const qint64 left = grace.remainingTime();
        if (left == 0)
            break;
        if (process.waitForFinished(int(at_once ? std::min<qint64>(left, slice_ms) : left)))
            return;
    }
#else
    Q_UNUSED(grace_ms);
    Q_UNUSED(at_once);
    Q_UNUSED(slice_ms);
#endif
    process.kill();
    process.waitForFinished(-1);
}

} // namespace kestrova
