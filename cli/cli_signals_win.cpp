#include "cli_signals.h"

#include <QCoreApplication>

#include <cstdio>

#include <io.h>
#include <windows.h>

// The Windows half of cli_signals.h: Ctrl+C, Ctrl+Break and the console
// closing as STOP, by the console's control handler; the end by
// TerminateProcess.

namespace kestrova {

std::atomic<bool> interrupted{false};

namespace {

// The batch's stop flags, set by the handler itself: the batch must know it
// is stopping before it can see a child that the same signal ended (a
// scheduler signals every process of a job), or it would take a stopped
// file for a failed one.
std::atomic<bool> *abort_flag = nullptr;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

std::function<void()> stop_request;
std::atomic<bool> finished{false};

// Runs on a thread of its own, which Windows starts for the console event.
BOOL WINAPI console_stop(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    if (interrupted.exchange(true))
        return FALSE; // the second time: Windows' own handling ends the program
    *abort_flag = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { stop_request(); }, Qt::QueuedConnection);
    if (event == CTRL_CLOSE_EVENT) {
        // The console is closing and Windows ends the program when this
        // returns: give the stop the few seconds Windows allows.
        for (int waited = 0; waited < 4500 && !finished; waited += 50)
            Sleep(50);
    }
    return TRUE;
}

// Calls stop on the event loop when Ctrl+C or Ctrl+Break comes, or the
// console window is closed.
} // namespace

void on_stop_request(QObject *, std::atomic<bool> &abort, std::atomic<bool> &, const std::function<void()> &stop,
                     const std::function<void()> &)
{
    abort_flag = &abort;
    stop_request = stop;
    SetConsoleCtrlHandler(console_stop, TRUE);
}

void on_job_stop_request()
{
    // Windows has no job control: nothing stops the program but a debugger.
}

void prepare_console()
{
    // The report is UTF-8 on a pipe and on the console alike; the console
    // shows it so only when told.
    SetConsoleOutputCP(CP_UTF8);
}

bool is_a_terminal(std::FILE *stream)
{
    return _isatty(_fileno(stream));
}

void end_the_program(int status, bool)
{
    finished = true;
    // Everything is done: the report written, every child ended, every
    // temporary file and lock gone. Leave without the runtime's and the
    // libraries' teardown, which under Wine now and then never returned
    // (the program then hung after its last line); nothing is left for it.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(status));
}

} // namespace kestrova
