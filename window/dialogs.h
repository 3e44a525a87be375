#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every box and folder chooser of the window goes through here: one place
// that decides how they look, and one seam through which tests answer them
// instead of hunting for modal widgets (as KeePassXC's
// MessageBox::setNextAnswer does).

namespace kestrova {

struct ShownBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString details; // behind "Show Details..."; empty for none
};

class Dialogs
{
public:
    // A modal box with an OK button, parented to the window.
    static void show_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                         const QString &details = QString());
    // The folder the user picks, or an empty text when they cancel.
    static QString choose_folder(QWidget *parent, const QString &title);

    // For tests. While an answerer is set, it takes every box instead of
    // the user (the box is not shown, and OK is its answer), or answers
    // every chooser (an empty text cancels). An empty function ends that.
    static void answer_boxes_with(std::function<void(const ShownBox &)> answerer);
    static void answer_choosers_with(std::function<QString(const QString &title)> answerer);
    // For tests that read the real box as a screen reader does: called once
    // the box is on screen, before anyone can answer it.
    static void when_box_shown(std::function<void(QMessageBox &)> observer);
};

} // namespace kestrova
