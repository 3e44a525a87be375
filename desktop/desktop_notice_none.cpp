#include "desktop_notice.h"

#include <QWidget>

// Elsewhere (macOS): no notice yet.

namespace kestrova {

struct DesktopNotice::State {
    QString desktop_id;
    quint32 notice_id = 0; // the notification server's id of our last notice
};

DesktopNotice::DesktopNotice(QWidget *window, const QString &desktop_id)
    : window_(window)
    , state_(std::make_shared<State>())
{
    state_->desktop_id = desktop_id;
}

DesktopNotice::~DesktopNotice() = default;

// macOS: notices are not spoken to yet; the batch goes on the same.
void DesktopNotice::notify(const QString &, const QString &) {}

} // namespace kestrova
