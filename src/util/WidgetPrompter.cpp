/*
 * Puts messages and questions to the person in modal dialogs and waits until they are closed. Both
 * kinds of box take the active window as parent, live on the stack for one call, and show their
 * text as plain text with LF line ends. Because exec() runs an event loop of its own, timers and
 * other events still reach the program while a box is open.
 */
#include "WidgetPrompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace vanto {

namespace {

// Stored texts separate lines with CR LF or CR alone; a label wants LF.
QString displayText(QString text)
{
    // CR LF has to go first: replacing single CRs before it would turn "a\r\nb" into two line
    // breaks instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

MsgAnswer WidgetPrompter::message(const QString &title, const QString &text, MsgIcon icon,
                                  MsgButtons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    const ShownMessage shown = fitMessageTitle(title, text);
    box.setWindowTitle(shown.title);
    // Texts come from the server, files and catalogues too: none of them may
    // become a link or markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(shown.text));
    switch (icon) {
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    // A new message box has no icon, so there is nothing to set.
    case MsgIcon::None:
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    default:
        // Escape on a Yes/No box closes it without a button: treat as No.
        return buttons == MsgButtons::YesNo ? MsgAnswer::No
               : buttons == MsgButtons::Ok  ? MsgAnswer::Ok
                                            : MsgAnswer::Cancel;
    }
}

// Cancelling gives an empty string, and so does accepting an empty field, so a caller that tests
// for emptiness cannot tell the two apart.
QString WidgetPrompter::input(const QString &title, const QString &prompt,
                              const QString &defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(defaultText);
    // The input dialog has no text format setting of its own, so its labels are set directly. This
    // must follow setLabelText(), which creates the label.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace vanto
