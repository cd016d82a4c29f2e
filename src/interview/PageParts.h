#pragma once

#include <QString>
#include <QVariant>
#include <exception>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// Pieces every interview page is made of.
namespace vanto {

// A page's blue heading.
QLabel *pageHeading(const QString &text);
// An instruction that wraps.
QLabel *wrappedLabel(const QString &text);
// A read-only grid of whole rows, one selected at a time.
QTableWidget *pageGrid(const char *name, const QStringList &headers);
// A cell showing a value (Null as empty).
QTableWidgetItem *gridItem(const QVariant &v, bool editable);
// The number kept in the first cell of the selected row; -1 when none.
qint32 selectedGridId(const QTableWidget *t);

// "Please fill out the boxes properly" after a failed save.
void showSaveError(const QString &title, const QString &description);

// After a page's store threw: a file that may no longer be written (full
// disk, read-only file) is told in plain words once, and the window may
// then be left without storing; any other error is a failed save.
void showSaveError(QWidget *page, const QString &title, const std::exception &e);

// Whether a store failed in this window because the file cannot be written.
bool storeFailedIn(const QWidget *window);

// A page's Help button for its help topic.
QPushButton *helpButton(QWidget *page, const char *name, int contextId);

} // namespace vanto
