#pragma once

#include <QString>
#include <QVariant>

namespace vanto {

// A list the rules fill without knowing its widget: a list box or a combo
// box, each entry with a number attached.
class ItemSink
{
public:
    virtual ~ItemSink() = default;
    virtual void clear() = 0;
    virtual void addItem(const QString &text, const QVariant &data) = 0;
};

} // namespace vanto
