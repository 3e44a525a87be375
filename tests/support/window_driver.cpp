/*
 * Test-side control of the window: boxes and choosers are answered from lists, while clicks and
 * label reads look widgets up by object name.
 */
#include "window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace kestrova::testing {

ModalAnswerer::ModalAnswerer()
{
    Dialogs::answer_boxes_with([this](const ShownBox &box) { boxes_.append(box); });
    Dialogs::answer_choosers_with([this](const QString &title) {
        chooser_titles_.append(title);
        // Answers go out in the order queued; once they run out, a chooser counts as cancelled.
        return folder_answers_.isEmpty() ? QString() : folder_answers_.takeFirst();
    });
}

ModalAnswerer::~ModalAnswerer()
{
    // The handlers capture this, so they must be gone before the lists are.
    Dialogs::answer_boxes_with({});
    Dialogs::answer_choosers_with({});
}

bool ModalAnswerer::wait_for_boxes(int count, int timeout_ms)
{
    // Counts from construction, so waiting for a second box takes 2, not 1.
    return QTest::qWaitFor([&] { return boxes_.size() >= count; }, timeout_ms);
}

void Window::click(const char *button_name) const
{
    auto *button = find<QPushButton>(button_name);
    // A failure returns from click only; the calling test runs on, already marked failed.
    QVERIFY2(button, button_name);
    button->click();
}

void Window::set_folders(const QString &input, const QString &output) const
{
    app->state().set_input_folder(input);
    app->state().set_output_folder(output);
}

bool Window::wait_until_idle() const
{
    // A hang guard, not a time limit: the worker's exit takes milliseconds.
    return QTest::qWaitFor([this] { return !app->batch_running(); }, 300000);
}

QString Window::text(const char *label_name) const
{
    auto *label = find<QLabel>(label_name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(label_name));
}

} // namespace kestrova::testing
