#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "time_limits.h"

#include <atomic>
#include <optional>

// Starting and ending the ffmpeg/ffprobe children. Every child is started
// from an argument vector (never a shell), found by bare name on PATH, and is
// used only on the thread that created it.

namespace kestrova {

// The program to start for a tool ("ffmpeg", "ffprobe"): on Windows the copy
// beside the program's own executable when there is one (the zip and the
// installer carry FFmpeg there), else the bare name, found on PATH. Every
// start of a tool goes through this, so the probe, the checks and the
// encode always use the same ffmpeg.
QString tool_program(const QString &name);

// Applies the per-platform start-up options to a child before start(), so
// that no encoder outlives a crashed or killed program: on Windows a hidden
// console and a job that is killed with the program; on Linux the child is
// killed if the thread that started it dies. inherited_handle, when given,
// is a folder handle the child keeps open under the same number (see
// PrivateFolder::tool_path); every other handle of the program stays closed
// to it.
void prepare_child(QProcess &process, int inherited_handle = -1);

// Starts "ffmpeg -version" (or the same of another tool, "ffprobe") with
// nothing read or written: the check before a batch that the tool can be
// run. The caller waits for it as it likes.
void start_encoder_check(QProcess &process, const QString &tool);
// The same for a question of ffmpeg's asked beside it (its lists, as
// ffmpeg_lists asks them), its answer on standard output.
void start_tool_question(QProcess &process, const QString &tool, const QStringList &arguments);

#ifdef Q_OS_WIN
// The job object (a HANDLE) that every child joins and that Windows closes,
// ending them, when the program ends; null when it could not be made.
void *children_job();
#endif

struct CapturedRun {
    bool started = false;  // the program could be started
    bool finished = false; // it ended on its own within the limit
    bool stopped = false;  // the caller's stop flag ended the wait
    bool crashed = false;  // it ended by a signal
    int exit_code = -1;
    QByteArray standard_output;
    QByteArray standard_error;
    QString error; // a human description when !finished or crashed
};

// Runs a program to completion with both output streams captured, killing it
// when time_limit_ms of its running time passes (time paused does not
// count, see pause_children). The wait is cut in slices so that a set stop
// flag (STOP, or the program closing) ends it early; standard input is the
// null device.
CapturedRun run_captured(const QString &program, const QStringList &arguments, int time_limit_ms,
                         const std::atomic<bool> *stop = nullptr, int slice_ms = default_limits.poll_slice_ms);

// Pausing: every child started through prepare_child is noted while it runs
// (by itself before it begins, on Linux), so that pause_children stops each
// (on Linux its whole process group, which is its own) and resume_children
// continues them; a child started while paused waits before it begins.
// Ctrl+Z in kestrova-cli pauses this way, and so can a window's PAUSE.
// Whoever pauses resumes: the pause holds for children started later too,
// and a thread starting a child waits in waitForStarted until the resume.
//
// Safe from any thread and from a signal handler: the functions use only
// lock-free atomics, the monotonic clock and kill(), and never touch a
// QProcess, which stays its own thread's. One controller at a time (the
// command line's signal handler, or a window's thread).
//
// On Windows every process of the program's job (each child, and whatever
// it started) is suspended at once (NtSuspendProcess) and resumed
// (NtResumeProcess); a child started while paused is suspended as it joins
// the job. Nothing pauses by a signal there.
//
// pause_children: false when already paused.
// resume_children: false when not paused.
bool pause_children();
bool resume_children();
bool children_paused();
// How long the children have been paused in all since the program began,
// a pause under way included, in milliseconds of the monotonic clock (the
// clock of QElapsedTimer). A time limit on a child, or an estimate of the
// time left, leaves this out: a paused child is not slow.
qint64 children_paused_ms();

// The processor time the children have used so far, in seconds (only
// differences mean anything): those ended and reaped, with their own
// children, and those running. Linux only; nothing elsewhere.
std::optional<double> children_cpu_seconds();

// Ends a running child and reaps it. On POSIX it first asks politely
// (SIGTERM, so ffmpeg can close its output) and kills it after grace_ms, or
// as soon as at_once is set (looked at every slice_ms): a second request
// to stop gives no more grace. A paused child is continued after the
// request, so that it can act on it. On Windows a console child ignores
// the polite request, so it is killed.
void stop_child(QProcess &process, int grace_ms, const std::atomic<bool> *at_once = nullptr,
                int slice_ms = default_limits.poll_slice_ms);

} // namespace kestrova
