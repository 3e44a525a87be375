#pragma once

#include <QString>

#include <memory>

// Asks the desktop not to suspend or blank the machine while a batch runs.
// One object lives as long as the window: busy() when a batch starts, idle()
// when it ends (and on destruction), so no batch's release can ever reach a
// later batch's request. Nothing here blocks: where no desktop answers, the
// batch goes on and one line says so.

namespace kestrova {

// Made and destroyed on the UI thread, whose event loop carries the answers.
class KeepAwake
{
public:
    explicit KeepAwake(const QString &reason);
    ~KeepAwake();
    KeepAwake(const KeepAwake &) = delete;
    KeepAwake &operator=(const KeepAwake &) = delete;

    // Asks for the machine to stay awake; a second call while busy does nothing.
    void busy();
    // Releases the request, if any.
    void idle();

private:
    // The platform's own request and its release, each called once a busy period.
    void request();
    void release();

    QString reason_;
    bool busy_ = false;
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
public:
    struct Request;

private:
    std::shared_ptr<Request> request_;
#elif defined(Q_OS_MACOS)
    unsigned int assertion_ = 0; // IOPMAssertionID
#endif
};

} // namespace kestrova
