#pragma once

#include "child_process.h"

#include <QList>
#include <QStringList>

#include <atomic>

// What ffmpeg says of itself: its lists of decoders, encoders, muxers and
// filters. They do not change while the same ffmpeg is on PATH, so they are
// asked once a program run, all at once, and each definite answer (status
// 0) is kept; an ffmpeg moved, replaced or updated since (another path,
// size or time on the drive) is asked again. An answer that did not come
// (a time limit, a stop, a failed start) is not kept: the next question
// asks again.

namespace kestrova {

// Every list a batch may ask for: -decoders, -encoders, -formats, -filters.
QList<QStringList> ffmpeg_list_questions();

// The answers to these lists, in their order: the kept ones at once, the
// rest asked of ffmpeg together (each its own child, at once, within the
// one limit), and kept when they end with status 0.
QList<CapturedRun> ffmpeg_lists(const QList<QStringList> &asked, int time_limit_ms,
                                const std::atomic<bool> *stop = nullptr, int slice_ms = default_limits.poll_slice_ms);

// Whether an answer to this list is kept for the ffmpeg on PATH now.
bool ffmpeg_list_kept(const QStringList &arguments);

// Whether these programs (ffmpeg, ffprobe), as PATH finds them now, have
// answered "-version" as themselves, with status 0, earlier in this program
// run; and the note that they have. A program moved, replaced or updated
// since is asked again, as for the lists.
bool versions_kept(const QStringList &programs);
void keep_versions(const QStringList &programs);

// A list's answer that came some other way (the check before a batch asks
// the lists beside "ffmpeg -version"), kept as if asked here; only an
// answer with status 0 should be given.
void keep_ffmpeg_list(const QStringList &arguments, const QByteArray &standard_output);

} // namespace kestrova
