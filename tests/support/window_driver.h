#pragma once

#include "window/main_window.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

// Drives the real window in a test: answers its modal boxes and folder
// choosers from a timer (they run their own event loop, so the test's code
// does not get control back until they close).

namespace kestrova::testing {

class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QString details; // behind "Show Details..."
    };

    ModalAnswerer();
    // The next folder chooser picks this folder; an empty text cancels it.
    void answer_folder(const QString &folder) { folder_answers_.append(folder); }
    QList<Box> boxes() const { return boxes_; }
    QStringList chooser_titles() const { return chooser_titles_; }
    // Waits up to timeout_ms for a count-th box and answers the last one.
    bool wait_for_boxes(int count, int timeout_ms = 30000);

private:
    void answer();
    QTimer timer_;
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
};

} // namespace kestrova::testing
