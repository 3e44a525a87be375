#include "dialogs.h"

#include <QFileDialog>
#include <QTimer>

namespace kestrova {

namespace {

// Used on the UI thread only, as the boxes themselves are.
std::function<void(const ShownBox &)> box_answerer;
std::function<QString(const QString &)> chooser_answerer;
std::function<void(QMessageBox &)> box_observer;

} // namespace

void Dialogs::show_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                       const QString &details)
{
    if (box_answerer) {
        box_answerer({icon, title, text, details});
        return;
    }
    // The same box the static helpers build, plus the per-file reasons
    // behind "Show Details..." when there are any.
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // Modal to the window alone, not to the whole program: the "When done:"
    // countdown, a window of its own, stays answerable beside the closing box.
    box.setWindowModality(Qt::WindowModal);
    if (!details.isEmpty())
        box.setDetailedText(details);
    if (box_observer) {
        // Runs inside the box's own event loop, once it is shown.
        QTimer::singleShot(0, &box, [&box] {
            if (box_observer)
                box_observer(box);
        });
    }
    box.exec();
}

QString Dialogs::choose_folder(QWidget *parent, const QString &title)
{
    if (chooser_answerer)
        return chooser_answerer(title);
    return QFileDialog::getExistingDirectory(parent, title);
}

void Dialogs::answer_boxes_with(std::function<void(const ShownBox &)> answerer)
{
    box_answerer = std::move(answerer);
}

void Dialogs::answer_choosers_with(std::function<QString(const QString &)> answerer)
{
    chooser_answerer = std::move(answerer);
}

void Dialogs::when_box_shown(std::function<void(QMessageBox &)> observer)
{
    box_observer = std::move(observer);
}

} // namespace kestrova
