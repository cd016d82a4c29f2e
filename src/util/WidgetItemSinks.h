/*
 * Lets code that fills an ItemSink fill a combo box or a list widget without knowing which it is.
 */
#pragma once

#include "ItemSink.h"

class QComboBox;
class QListWidget;

namespace vanto {

class ComboItemSink : public ItemSink
{
public:
    explicit ComboItemSink(QComboBox *combo) : m_combo(combo) {}
    void clear() override;
    void addItem(const QString &text, const QVariant &data) override;

private:
    // Not owned; the combo box must outlive the sink's use.
    QComboBox *m_combo;
};

class ListItemSink : public ItemSink
{
public:
    explicit ListItemSink(QListWidget *list) : m_list(list) {}
    void clear() override;
    void addItem(const QString &text, const QVariant &data) override;

private:
    QListWidget *m_list;
};

} // namespace vanto
