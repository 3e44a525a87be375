#pragma once

#include <QString>

#include <memory>

// Asks the desktop not to suspend or blank the machine while a batch runs,
// and releases the request when destroyed. Nothing here blocks: where no
// desktop answers, the batch goes on and one line says so.

namespace kestrova {

// Made and destroyed on the UI thread, whose event loop carries the answers.
class KeepAwake
{
public:
    explicit KeepAwake(const QString &reason);
    ~KeepAwake();
    KeepAwake(const KeepAwake &) = delete;
    KeepAwake &operator=(const KeepAwake &) = delete;

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    struct Request;

private:
    std::shared_ptr<Request> request_;
#elif defined(Q_OS_MACOS)
private:
    unsigned int assertion_ = 0; // IOPMAssertionID
#endif
};

} // namespace kestrova
