#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

// A translation that puts a mark before every text that went through tr(),
// so a test can find the texts a window shows without it: those would stay
// English in every other language.
class MarkingTranslator : public QTranslator
{
public:
    static QString mark() { return QStringLiteral("\u00bb"); }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return mark() + QString::fromUtf8(source);
    }
};

// Installs the marking translation for one test and takes it away again.
class MarkedTranslation
{
public:
    MarkedTranslation() { QCoreApplication::installTranslator(&m_translator); }
    ~MarkedTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    MarkedTranslation(const MarkedTranslation &) = delete;
    MarkedTranslation &operator=(const MarkedTranslation &) = delete;

    // A text is in words when it has a letter; numbers and signs need no translation.
    static bool untranslated(const QString &text)
    {
        bool words = false;
        for (QChar c : text)
            words = words || c.isLetter();
        return words && !text.startsWith(MarkingTranslator::mark());
    }

    // "objectName: text" for each text the window or its controls, hidden
    // pages and menus included, show without translation. Controls inside a
    // widget of a class named in leaveOut are not looked at.
    static QStringList untranslatedTexts(const QWidget *window, const QStringList &leaveOut = {})
    {
        QStringList found;
        auto check = [&found](const QObject *o, const QString &text) {
            if (untranslated(text))
                found << o->objectName() + QStringLiteral(": ") + text;
        };
        auto left = [&](const QWidget *w) {
            for (; w && w != window; w = w->parentWidget()) {
                for (const QString &name : leaveOut) {
                    if (w->inherits(name.toLatin1().constData()))
                        return true;
                }
            }
            return false;
        };
        check(window, window->windowTitle());
        QList<const QWidget *> widgets{window};
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            if (!left(w))
                widgets << w;
        }
        for (const QWidget *w : widgets) {
            check(w, w->toolTip());
            if (auto *label = qobject_cast<const QLabel *>(w))
                check(w, label->text());
            if (auto *button = qobject_cast<const QAbstractButton *>(w))
                check(w, button->text());
            if (auto *edit = qobject_cast<const QLineEdit *>(w))
                check(w, edit->placeholderText());
            if (auto *edit = qobject_cast<const QPlainTextEdit *>(w))
                check(w, edit->placeholderText());
            for (const QAction *a : w->actions())
                check(a, a->text());
        }
        for (const QAction *a : window->findChildren<QAction *>()) {
            if (!left(qobject_cast<const QWidget *>(a->parent())))
                check(a, a->text());
        }
        return found;
    }

private:
    MarkingTranslator m_translator;
};
