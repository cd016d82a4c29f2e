#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace vanto::fit {

namespace {

// A rounding pixel is not a cut.
constexpr int Slack = 1;

// The text as drawn: a mnemonic's '&' takes no room, "&&" shows one '&'.
QString shown(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QSize textSize(const QFontMetrics &fm, const QString &text)
{
    // boundingRect with a large rectangle keeps the lines the text has.
    return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).size();
}

QString describe(const QWidget *w, const QString &text, const QSize &needs, const QSize &has)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
    return QStringLiteral("%1 (%2): \"%3\" needs %4x%5, has %6x%7")
        .arg(name, QString::fromLatin1(w->metaObject()->className()), text)
        .arg(needs.width())
        .arg(needs.height())
        .arg(has.width())
        .arg(has.height());
}

bool exceeds(const QSize &needs, const QSize &has)
{
    return needs.width() > has.width() + Slack || needs.height() > has.height() + Slack;
}

void checkLabel(const QLabel *l, QStringList &found)
{
    if (l->text().trimmed().isEmpty())
        return;
    // QLabel lays its text out itself (rich text, word wrap, margin, indent,
    // frame): its size hints are the room the text needs.
    QSize needs;
    if (l->wordWrap()) {
        const int h = l->heightForWidth(l->width());
        // The longest word must still fit one line.
        needs = QSize(l->minimumSizeHint().width(), h < 0 ? l->sizeHint().height() : h);
    } else {
        needs = l->sizeHint();
    }
    if (exceeds(needs, l->size()))
        found << describe(l, l->text(), needs, l->size());
}

void checkButton(const QAbstractButton *b, QStringList &found)
{
    const QString text = shown(b->text());
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    const QStyle *style = b->style();
    QRect room;
    QSize needs = textSize(b->fontMetrics(), text);
    if (qobject_cast<const QCheckBox *>(b)) {
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    } else if (qobject_cast<const QRadioButton *>(b)) {
        room = style->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    } else if (qobject_cast<const QPushButton *>(b)) {
        room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (!b->icon().isNull())
            needs.rwidth() += b->iconSize().width() + 4;
    } else if (auto *t = qobject_cast<const QToolButton *>(b)) {
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        // A tool button's caption is centred and may use the whole button.
        room = b->rect();
        if (t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !b->icon().isNull())
            needs.rwidth() += b->iconSize().width() + 4;
        if (t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !b->icon().isNull())
            needs.rheight() += b->iconSize().height();
    } else {
        room = b->rect();
    }
    // A button that wraps its caption itself says so; its lines must fit.
    if (b->property("wrapsText").toBool()) {
        needs = b->fontMetrics()
                    .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap,
                                  text.simplified())
                    .size();
    }
    if (exceeds(needs, room.size()))
        found << describe(b, b->text(), needs, room.size());
}

void checkGroupBox(const QGroupBox *g, QStringList &found)
{
    const QString title = shown(g->title());
    if (title.trimmed().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // The style places the title at its natural width: cut where it passes
    // the box's edge.
    const QSize needs(label.left() + textSize(g->fontMetrics(), title).width(),
                      textSize(g->fontMetrics(), title).height());
    const QSize has(g->width(), qMax(label.height(), needs.height()));
    if (exceeds(needs, has))
        found << describe(g, g->title(), needs, has);
}

// A list box shows its current entry on one line, shortened with "..." when
// narrow; it cuts the entry only when squeezed below its own height.
void checkComboBox(const QComboBox *c, QStringList &found)
{
    const int needs = c->minimumSizeHint().height();
    if (needs > c->height() + Slack)
        found << describe(c, c->currentText(), QSize(c->width(), needs), c->size());
}

void checkHeader(const QHeaderView *h, QStringList &found)
{
    const QAbstractItemModel *model = h->model();
    if (!model)
        return;
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const int count = h->count();
    for (int i = 0; i < count; ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
            continue;
        const QString text = model->headerData(i, h->orientation()).toString();
        if (text.trimmed().isEmpty())
            continue;
        QFont font = h->font();
        const QVariant f = model->headerData(i, h->orientation(), Qt::FontRole);
        if (f.isValid())
            font = f.value<QFont>();
        const QSize t = textSize(QFontMetrics(font), text);
        const QSize needs(t.width() + 2 * margin, t.height());
        const QSize has = h->orientation() == Qt::Horizontal ? QSize(h->sectionSize(i), h->height())
                                                             : QSize(h->width(), h->sectionSize(i));
        if (exceeds(needs, has))
            found << describe(h, text, needs, has) + QStringLiteral(" (column %1)").arg(i);
    }
}

// True when no part of w lies inside every parent up to the window.
bool outsideParents(const QWidget *w, const QWidget *window)
{
    QRect r = w->rect();
    for (const QWidget *p = w; p != window && p->parentWidget(); p = p->parentWidget()) {
        r = r.translated(p->pos()) & p->parentWidget()->rect();
        if (r.isEmpty())
            return true;
    }
    return false;
}

} // namespace

QStringList cutTexts(const QWidget *window)
{
    QStringList found;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // Hidden, of no size, or wholly outside its parents (never seen).
        if (!w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0 ||
            outsideParents(w, window))
            continue;
        if (auto *l = qobject_cast<const QLabel *>(w))
            checkLabel(l, found);
        else if (auto *b = qobject_cast<const QAbstractButton *>(w))
            checkButton(b, found);
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            checkGroupBox(g, found);
        else if (auto *h = qobject_cast<const QHeaderView *>(w))
            checkHeader(h, found);
        else if (auto *c = qobject_cast<const QComboBox *>(w))
            checkComboBox(c, found);
    }
    return found;
}

} // namespace vanto::fit
