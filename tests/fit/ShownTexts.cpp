/*
 * Gathers the texts of a window and its child widgets for tests to judge. shownTexts() picks the
 * widgets, asks each for its tool tip, spoken texts and actions, then reads its captions or
 * entries according to its class. Collector drops blank texts and notes where each of the others
 * came from. The texts are kept raw, with mnemonics and markup; asRead() is a separate step for
 * callers who want them as they look on the screen.
 */
#include "ShownTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>

namespace vanto::fit {

namespace {

class Collector
{
public:
    // Only the test for blankness trims; the text itself is stored unchanged. Nothing is merged,
    // so a caption that is also the control's spoken name is found twice.
    void add(const QObject *o, const char *what, const QString &text)
    {
        if (text.trimmed().isEmpty())
            return;
        const QString name =
            o->objectName().isEmpty() ? QStringLiteral("(unnamed)") : o->objectName();
        found << ShownText{
            QStringLiteral("%1 (%2) %3")
                .arg(name, QString::fromLatin1(o->metaObject()->className()), QLatin1String(what)),
            text};
    }

    // Callers start at depth 0, so levels 0 to 8 are read, each parent with its first 2000 rows at
    // most.
    void addModel(const QWidget *w, const QAbstractItemModel *model, const QModelIndex &parent,
                  int depth)
    {
        // Bounded: the lists are the program's, but a tree may be deep.
        if (!model || depth > 8)
            return;
        const int rows = qMin(model->rowCount(parent), 2000);
        const int columns = model->columnCount(parent);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QModelIndex i = model->index(r, c, parent);
                add(w, "entry", model->data(i, Qt::DisplayRole).toString());
                add(w, "entry tip", model->data(i, Qt::ToolTipRole).toString());
                add(w, "entry name", model->data(i, Qt::AccessibleTextRole).toString());
                // By Qt's convention only the first column of a row has children; going down from
                // each column could read the same branch several times.
                if (c == 0)
                    addModel(w, model, i, depth + 1);
            }
        }
    }

    void addHeadings(const QHeaderView *h)
    {
        const QAbstractItemModel *model = h->model();
        if (!model)
            return;
        for (int i = 0; i < h->count(); ++i) {
            if (!h->isSectionHidden(i) && h->sectionSize(i) > 0)
                add(h, "heading", model->headerData(i, h->orientation()).toString());
        }
    }

    void addActions(const QWidget *w)
    {
        for (const QAction *a : w->actions()) {
            add(a, "action", a->text());
            // QAction makes a tool tip from its text when none is set. For "&Open" that is "Open",
            // which equals the text without '&' and is left out as a repeat.
            add(a, "action tip",
                a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString()
                                                                            : a->toolTip());
            add(a, "action status tip", a->statusTip());
            if (a->menu())
                addActions(a->menu());
        }
    }

    // What a screen reader is told of a control and of the parts it has of
    // its own (a list's entries, a day column's events).
    void addSpoken(const QWidget *w)
    {
        // Qt keeps and frees the interface itself, so it is not deleted here. It is null for a
        // widget that has none.
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w));
        if (!i)
            return;
        add(w, "spoken name", i->text(QAccessible::Name));
        add(w, "spoken description", i->text(QAccessible::Description));
        const int n = qMin(i->childCount(), 500);
        for (int k = 0; k < n; ++k) {
            QAccessibleInterface *c = i->child(k);
            if (!c || (c->object() && c->object()->isWidgetType()))
                continue; // a widget is looked at as itself
            add(w, "spoken part", c->text(QAccessible::Name));
            add(w, "spoken part description", c->text(QAccessible::Description));
        }
    }

    QList<ShownText> found;
};

} // namespace

QString asRead(const QString &text)
{
    QString t = text;
    if (Qt::mightBeRichText(t))
        t = QTextDocumentFragment::fromHtml(t).toPlainText();
    // A doubled '&' stands for a real one and is parked as \x01 while the mnemonics go: "Save &&
    // &Exit" ends as "Save & Exit". An '&' before a space is no mnemonic and stays, as in "R & D".
    t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    t.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    for (QString &l : lines)
        l = l.simplified();
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

QList<ShownText> shownTexts(const QWidget &window, bool hiddenToo)
{
    Collector c;
    c.add(&window, "title", window.windowTitle());
    QList<const QWidget *> widgets{&window};
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        // isVisibleTo() asks whether the widget would show if the window did, so the window itself
        // need not be on the screen. Tab pages that are not in front count as hidden; a caller who
        // wants them turns the tabs or passes hiddenToo.
        if (hiddenToo || w->isVisibleTo(&window))
            widgets << w;
    }
    for (const QWidget *w : widgets) {
        c.add(w, "tool tip", w->toolTip());
        c.addSpoken(w);
        c.addActions(w);
        // The first class that fits decides, so the order counts: QHeaderView is itself a
        // QAbstractItemView and must be tested before it, or its headings would be read as
        // entries.
        if (auto *l = qobject_cast<const QLabel *>(w))
            c.add(w, "caption", l->text());
        else if (auto *b = qobject_cast<const QAbstractButton *>(w))
            c.add(w, "caption", b->text());
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            c.add(w, "title", g->title());
        else if (auto *h = qobject_cast<const QHeaderView *>(w))
            c.addHeadings(h);
        else if (auto *t = qobject_cast<const QTabBar *>(w)) {
            for (int k = 0; k < t->count(); ++k) {
                c.add(w, "tab", t->tabText(k));
                c.add(w, "tab tip", t->tabToolTip(k));
            }
        } else if (auto *combo = qobject_cast<const QComboBox *>(w)) {
            for (int k = 0; k < combo->count(); ++k)
                c.add(w, "entry", combo->itemText(k));
        } else if (auto *v = qobject_cast<const QAbstractItemView *>(w)) {
            // A list box's pop-up list is looked at through the list box.
            if (!qobject_cast<const QComboBox *>(
                    w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                c.addModel(w, v->model(), v->rootIndex(), 0);
        } else if (auto *e = qobject_cast<const QLineEdit *>(w)) {
            c.add(w, "hint", e->placeholderText());
            // What stands in an editable field is the person's input, not a text of the program,
            // so only read-only fields are read. The same holds for the two text editors below.
            if (e->isReadOnly())
                c.add(w, "text", e->text());
        } else if (auto *e = qobject_cast<const QPlainTextEdit *>(w)) {
            c.add(w, "hint", e->placeholderText());
            if (e->isReadOnly())
                c.add(w, "text", e->toPlainText());
        } else if (auto *e = qobject_cast<const QTextEdit *>(w)) {
            c.add(w, "hint", e->placeholderText());
            if (e->isReadOnly())
                c.add(w, "text", e->toPlainText());
        }
    }
    return c.found;
}

} // namespace vanto::fit
