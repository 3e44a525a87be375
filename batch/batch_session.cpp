// The closing protocol, start_worker and end_pause, moved here from
// window/main_window.cpp word for word; the next change makes them the
// session's own (this file is not built until then).

void EncoderApp::start_worker()
{
    state_.abort_flag = false;
    batch_told_end_ = false;
    if (worker_) {
        worker_->wait(); // has returned from the batch; only its exit remains
        delete worker_;
    }
    worker_ = QThread::create([this] { process(state_, display_); });
    worker_->setObjectName(QStringLiteral("batch worker"));
    // The machine stays awake until the worker ends, however the batch ends.
    // The finished signal arrives queued, after every display request of
    // the batch; a newer batch cannot have started before it (START waits
    // for the worker to have finished).
    awake_->busy();
    pause_button_->setEnabled(true);
    connect(worker_, &QThread::finished, this, [this] {
        if (!batch_running())
            show_idle();
    });
    worker_->start();
}

void EncoderApp::end_pause()
{
    if (!paused_)
        return;
    paused_ = false;
    resume_batch();
    show_paused(false);
}

bool EncoderApp::shutdown()
{
    if (check_->running())
        abort();
    if (!worker_ || closing_)
        return !worker_;
    closing_ = true;
    const auto closed = qScopeGuard([this] { closing_ = false; });
    const TimeLimits limits = state_.limits();
    // The window keeps painting while closing waits, for the worker and for
    // a file being moved into place alike: the wait is a local event loop
    // (the user's clicks and keys wait), woken by the worker's end, by the
    // end of a publish and by the limit, never a wait of the UI thread on
    // the worker. Nothing more of the batch is shown meanwhile: the user who
    // closed the window has ended it, and a box with no window behind it
    // would keep the program alive.
    const bool painting = root_->isVisible() && !display_gone_;
    QEventLoop waiting;
    QTimer limit;
    bool ended = false;
    if (painting) {
        disconnect(&display_, nullptr, this, nullptr);
        disconnect(worker_, nullptr, this, nullptr);
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &waiting, &QEventLoop::quit);
        connect(worker_, &QThread::finished, &waiting, [&] {
            ended = true;
            waiting.quit();
        });
        connect(&display_, &BatchDisplay::publish_ended, &waiting, &QEventLoop::quit);
    }
    state_.shutting_down = true;
    state_.request_stop();
    end_pause();
    // Waits until the worker ends, until the deadline, or (for a publish)
    // until no file is being moved into place any more; whether the worker
    // ended. Without a window to paint (it was never shown, or is being
    // destroyed) the thread waits on the worker itself.
    const auto wait = [&](const QDeadlineTimer &deadline, bool publish) {
        const auto waited_enough = [&] { return deadline.hasExpired() || (publish && !state_.publishing); };
        if (!painting) {
            while (!worker_->wait(publish ? QDeadlineTimer(limits.poll_slice_ms) : deadline)) {
                if (waited_enough())
                    return false;
            }
            return true;
        }
        while (!ended && !worker_->isFinished() && !waited_enough()) {
            limit.start(int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max())));
            waiting.exec(QEventLoop::ExcludeUserInputEvents);
        }
        // Its finished signal comes just before it has finished.
        return (ended || worker_->isFinished()) && worker_->wait();
    };
    QDeadlineTimer deadline(limits.shutdown_wait_ms);
    unsigned publishes_seen = state_.publishes_ended;
    while (!wait(deadline, false)) {
        // A publish that ended between the wait running out and this look
        // counts as one still going: the worker is on its last steps after
        // it, and giving up now would turn a complete encode into a failed
        // exit. publishing is read first; the count goes up before it falls.
        if (!state_.publishing && state_.publishes_ended == publishes_seen)
            return false;
        // A finished file is being flushed and renamed, which a slow USB
        // stick can take seconds over (a dead network drive, for ever):
        // ending now would lose a complete encode. The window says so. Once
        // the file is in place the worker gets its ordinary wait again for
        // its last steps.
        emit waiting_for_publish();
        // The file on its way to the drive; with several running, the one
        // started last may still be encoding.
        const QStringList publishing = state_.publishing_files();
        const QString finishing = publishing.isEmpty() ? current_name_ : publishing.first();
        if (painting) {
            //: Closing the window waits for file %1 to be written to the drive
            set_status(tr("Finishing %1…").arg(embedded_name(finishing)));
            // Painted now, not at a later turn of the loop: the wait may be
            // over before the window would otherwise have repainted, and the
            // user must see what closing waited for.
            status_label_->repaint();
        }
        const QDeadlineTimer given_up(limits.publish_wait_ms);
        if (!wait(given_up, true) && state_.publishing) {
            std::printf("Closing: gave up waiting for %s to reach the drive; its earlier output, if any, is "
                        "unchanged, and every other file finished is kept\n",
                        qUtf8Printable(finishing));
            std::fflush(stdout);
            return false;
        }
        publishes_seen = state_.publishes_ended;
        deadline = QDeadlineTimer(limits.shutdown_wait_ms);
    }
    delete worker_;
    worker_ = nullptr;
    // The worker's last requests (its closing box, the desktop notice, the
    // title) may still be queued for this object: the user who closed the
    // window hears nothing more of that batch. A later batch (the window
    // may be used again) is shown as ever.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    if (painting)
        connect_display();
    // The window is going away: only what outlives it is put back.
    awake_->idle();
    taskbar_->hide();
    state_.shutting_down = false;
    return true;
}
