/*
 * Builds the common widgets of the interview pages and reports failed saves. The widgets are
 * created without a parent, so the calling page has to place them in a layout that takes
 * ownership. The error functions share one flag, a dynamic property on the top-level window, so
 * that pages in the same window know of each other's write failures.
 */
#include "PageParts.h"

#include "database/WriteFailure.h"
#include "util/Prompter.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/RemoveCloseCommand.h"
#include "windowkit/WidgetNames.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace vanto {

QLabel *pageHeading(const QString &text)
{
    auto *l = new QLabel(text);
    setBold(l, 12);
    setTextColor(l, labelBlue());
    return l;
}

QLabel *wrappedLabel(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

QTableWidget *pageGrid(const char *name, const QStringList &headers)
{
    // The order of the headers fixes the column numbers. Editing is not turned off for the grid;
    // gridItem decides it cell by cell.
    auto *t = named(new QTableWidget(0, int(headers.size())), name);
    t->setHorizontalHeaderLabels(headers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QTableWidgetItem *gridItem(const QVariant &v, bool editable)
{
    auto *it = new QTableWidgetItem(v.isNull() ? QString() : v.toString());
    if (!editable)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    return it;
}

// Reads the number from the item's UserRole data, not its text, so whoever fills the grid must set
// that role in column 0.
qint32 selectedGridId(const QTableWidget *t)
{
    const int row = t->currentRow();
    if (row < 0 || !t->item(row, 0))
        return -1;
    return t->item(row, 0)->data(Qt::UserRole).toInt();
}

void showSaveError(const QString &title, const QString &description)
{
    msgBox(description, MsgButtons::Ok, MsgIcon::Warning, title);
    msgBox(QCoreApplication::translate(
               "frmDialogInterview",
               "If you do not want to answer some questions (or they do not apply to you), please "
               "select 'Undisclosed/NA'. Otherwise, please fill out the boxes properly."),
           MsgButtons::Ok, MsgIcon::Information);
}

namespace {

const char *const StoreFailed = "vantoStoreFailed";

} // namespace

void showSaveError(QWidget *page, const QString &title, const std::exception &e)
{
    if (!IsWriteFailure(e)) {
        showSaveError(title, QString::fromUtf8(e.what()));
        return;
    }
    QWidget *window = page->window();
    // A second write failure in the same window ends here without a message.
    if (storeFailedIn(window))
        return;
    // Set before the box opens, so a failure reported while it is showing is already held back.
    window->setProperty(StoreFailed, true);
    msgBox(QCoreApplication::translate("frmDialogInterview",
                                       "What you entered on this page could not be saved.") +
               QStringLiteral("\r\n\r\n") + WriteFailureText(e),
           MsgButtons::Ok, MsgIcon::Critical, title);
    RestoreCloseCommand(window);
}

// Expects the top-level window, where the flag is set. A property that was never set reads as
// false.
bool storeFailedIn(const QWidget *window)
{
    return window->property(StoreFailed).toBool();
}

QPushButton *helpButton(QWidget *page, const char *name, int contextId)
{
    auto *b =
        named(new QPushButton(QCoreApplication::translate("frmDialogInterview", "Help")), name);
    // In a dialog, Enter could otherwise press this button.
    b->setAutoDefault(false);
    // The page's topic is also what F1 opens while the page is in front.
    setHelpTopic(page, contextId);
    QObject::connect(b, &QPushButton::clicked, page, [contextId] { ShowHelpTopic(contextId); });
    return b;
}

} // namespace vanto
