#pragma once

#include "window/dialogs.h"
#include "window/main_window.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

// Drives the real window in a test: answers its boxes and folder choosers
// through the window's own seam for them, so no modal widget is ever shown
// or hunted for.

namespace kestrova::testing {

class ModalAnswerer
{
public:
    using Box = ShownBox;

    ModalAnswerer();
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer &) = delete;
    ModalAnswerer &operator=(const ModalAnswerer &) = delete;

    // The next folder chooser picks this folder; an empty text cancels it.
    void answer_folder(const QString &folder) { folder_answers_.append(folder); }
    QList<Box> boxes() const { return boxes_; }
    QStringList chooser_titles() const { return chooser_titles_; }
    // Lets the event loop run until a count-th box has come (the worker's
    // boxes arrive as queued requests), for up to timeout_ms.
    bool wait_for_boxes(int count, int timeout_ms = 30000);

private:
    QList<Box> boxes_;
    QStringList folder_answers_;
    QStringList chooser_titles_;
};

// A real window with its application object.
struct Window {
    std::unique_ptr<MainWindow> root = std::make_unique<MainWindow>();
    EncoderApp *app = root->app();

    Window() { root->show(); }
    template <typename T> T *find(const char *name) const { return root->findChild<T *>(QLatin1String(name)); }
    void click(const char *button_name) const;
    // Both folders, as the choosers would set them.
    void set_folders(const QString &input, const QString &output) const;
    QString text(const char *label_name) const;
    // Lets the event loop run until the batch's worker has ended, as it does
    // shortly after its closing box; a START, a close or a folder change
    // that must come after the batch waits for this first. False only if
    // the worker hangs.
    bool wait_until_idle() const;
};

} // namespace kestrova::testing
