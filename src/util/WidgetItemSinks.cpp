/*
 * Passes items on to a combo box or a list widget, keeping each item's data with its text.
 */
#include "WidgetItemSinks.h"

#include <QComboBox>
#include <QListWidget>

namespace vanto {

void ComboItemSink::clear()
{
    m_combo->clear();
}

void ComboItemSink::addItem(const QString &text, const QVariant &data)
{
    m_combo->addItem(text, data);
}

void ListItemSink::clear()
{
    m_list->clear();
}

void ListItemSink::addItem(const QString &text, const QVariant &data)
{
    // Given the list as parent, the item appends itself and is owned by it.
    auto *item = new QListWidgetItem(text, m_list);
    item->setData(Qt::UserRole, data);
}

} // namespace vanto
