#pragma once

// What a person does with the mouse and the window frame, for window tests:
// a click on the check box drawn inside a list row (not on the row's text),
// and the close box of the title bar. Tests that use it link Qt6::Test.

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

// The check box of a list row as the style draws it, in viewport pixels.
inline QRect checkBoxRect(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QStyleOptionViewItem opt;
    opt.initFrom(list->viewport());
    opt.rect = list->visualItemRect(item);
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.checkState = item->checkState();
    opt.text = item->text();
    opt.font = list->font();
    opt.fontMetrics = list->fontMetrics();
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opt.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list);
}

// Clicks the middle of a row's check box, scrolling the row into view first.
inline void clickCheckBox(QListWidget *list, int row)
{
    ASSERT_TRUE(list->item(row)) << "no row " << row << " in " << list->objectName().toStdString();
    list->scrollToItem(list->item(row));
    const QRect box = checkBoxRect(list, row);
    ASSERT_TRUE(box.isValid() && list->viewport()->rect().contains(box.center()))
        << "row " << row << " of " << list->objectName().toStdString() << " is not on screen";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// Clicks the text of a row, well to the right of its check box: what a
// person does to highlight it.
inline void clickRowText(QListWidget *list, int row)
{
    list->scrollToItem(list->item(row));
    const QRect r = list->visualItemRect(list->item(row));
    const QRect box = checkBoxRect(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(box.right() + 20, r.center().y()));
}

// Chooses an entry of a drop-down list with the arrow keys, from the entry
// it shows, as a person at the keyboard does: each step is a change of the
// list, with what the window does on each change.
inline void pickWithKeys(QComboBox *combo, const QString &text)
{
    const int target = combo->findText(text);
    ASSERT_GE(target, 0) << combo->objectName().toStdString() << " has no entry "
                         << text.toStdString();
    for (int step = 0; step < combo->count() && combo->currentIndex() != target; ++step)
        QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(combo->currentText(), text) << combo->objectName().toStdString();
}

// The close box of the title bar: the window system asks the window to
// close, as the window manager does. True when the window closed.
inline bool closeByTitleBar(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!handle) {
        ADD_FAILURE() << window->objectName().toStdString() << " is not shown";
        return false;
    }
    QCloseEvent close;
    close.setAccepted(true);
    QCoreApplication::sendEvent(handle, &close);
    return !window->isVisible();
}
