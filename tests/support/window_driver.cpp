#include "window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace kestrova::testing {

ModalAnswerer::ModalAnswerer()
{
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::answer);
    timer_.start(10);
}

void ModalAnswerer::answer()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        boxes_.append({box->windowTitle(), box->text(), box->icon(), box->detailedText()});
        box->done(QMessageBox::Ok);
    } else if (auto *chooser = qobject_cast<QFileDialog *>(modal)) {
        chooser_titles_.append(chooser->windowTitle());
        const QString folder = folder_answers_.isEmpty() ? QString() : folder_answers_.takeFirst();
        if (folder.isEmpty()) {
            chooser->reject();
        } else {
            chooser->setDirectory(folder);
            static_cast<QDialog *>(chooser)->accept(); // reaches QFileDialog::accept
        }
    }
}

bool ModalAnswerer::wait_for_boxes(int count, int timeout_ms)
{
    return QTest::qWaitFor([&] { return boxes_.size() >= count; }, timeout_ms);
}

void Window::click(const char *button_name) const
{
    auto *button = find<QPushButton>(button_name);
    QVERIFY2(button, button_name);
    button->click();
}

void Window::set_folders(const QString &input, const QString &output) const
{
    app->state().set_input_folder(input);
    app->state().set_output_folder(output);
}

QString Window::text(const char *label_name) const
{
    auto *label = find<QLabel>(label_name);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(label_name));
}

} // namespace kestrova::testing
