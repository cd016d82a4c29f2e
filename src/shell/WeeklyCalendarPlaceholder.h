#pragma once

#include <QMainWindow>

namespace vanto {

// Stands in for the weekly calendar until its window is registered, so the
// way from login to a member's calendar can be walked end to end. Like the
// calendar, closing it ends the program unless the member is being changed.
class WeeklyCalendarPlaceholder : public QMainWindow
{
    Q_OBJECT
public:
    explicit WeeklyCalendarPlaceholder(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace vanto
