#include "TextBoxKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <optional>

namespace vanto {

namespace {

// The editable state of a text box, or nothing for any other widget.
std::optional<bool> textBoxEditable(const QObject *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QAbstractSpinBox *>(w))
        return !e->isReadOnly();
    return std::nullopt;
}

class TextBoxKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt asks the focus widget first whether it wants a key that is also
        // a shortcut; accepting gives the key to the widget.
        if (event->type() == QEvent::ShortcutOverride &&
            textBoxTakesKey(watched, *static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        return false;
    }
};

} // namespace

bool textBoxTakesKey(const QObject *focus, const QKeyEvent &key)
{
    const std::optional<bool> editable = textBoxEditable(focus);
    if (!editable)
        return false;
    if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll))
        return true;
    return *editable && (key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Paste) ||
                         key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo));
}

void InstallTextBoxKeys()
{
    if (!qApp || qApp->findChild<TextBoxKeyFilter *>(QStringLiteral("TextBoxKeyFilter")))
        return;
    auto *filter = new TextBoxKeyFilter(qApp);
    filter->setObjectName(QStringLiteral("TextBoxKeyFilter"));
    qApp->installEventFilter(filter);
}

} // namespace vanto
