#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace vanto {

class Recordset;

namespace entry {

// Repeat Activity: copies the Schedule rows' current event to the days the
// member checks.
class frmDialogCopy : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogCopy(Recordset &rows, QWidget *parent = nullptr);

    // The checked days (item data), top to bottom.
    QList<int> CheckedDays() const;
    void OKButton_Click();

    QLabel *LabelDescription;
    QListWidget *ListDays;
    QPushButton *OKButton;
    QPushButton *CancelButton;

private:
    Recordset &m_rows;
};

} // namespace entry
} // namespace vanto
