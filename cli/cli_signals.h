#pragma once

#include <atomic>
#include <cstdio>
#include <functional>

class QObject;

// What kestrova-cli asks of its system around the batch: its streams, the
// signals that stop it (Ctrl+C, SIGTERM and SIGHUP are STOP: the running
// encode ends, its temporary file goes, and the summary is printed; a
// second one ends the encode at once), Ctrl+Z, and how it ends.
// cli_signals_posix.cpp and cli_signals_win.cpp hold each system's half.

namespace kestrova {

// Before anything else: on POSIX a write to a closed report pipe fails
// instead of killing the program; on Windows the console shows UTF-8.
void prepare_console();
// Whether the stream is a terminal (or the console).
bool is_a_terminal(std::FILE *stream);

// Set once a stop came by a signal (or the console's Ctrl+C, Ctrl+Break,
// or closing, on Windows).
extern std::atomic<bool> interrupted;

// Calls stop on context's event loop when the first stop comes, and at_once
// when a second does (POSIX; on Windows the second is Windows' own, which
// ends the program). abort and no_grace, the batch's flags, are set by the
// handler itself, before the event loop hears of it: a scheduler signals
// every process of a job, and the batch must know it is stopping before it
// sees the child that the same signal ended. A signal the program was
// started ignoring (nohup, a background job) stays ignored.
void on_stop_request(QObject *context, std::atomic<bool> &abort, std::atomic<bool> &no_grace,
                     const std::function<void()> &stop, const std::function<void()> &at_once);
// Pauses the batch while the program is stopped by job control (Ctrl+Z);
// nothing on Windows.
void on_job_stop_request();

// Once everything is done (the report written, every child ended, every
// temporary file and lock gone), ends the program as its system expects:
// on POSIX by the signal that stopped it, or by SIGPIPE when the report's
// reader went away (reader_gone), else it returns and main returns status;
// on Windows at once with status.
void end_the_program(int status, bool reader_gone);

} // namespace kestrova
