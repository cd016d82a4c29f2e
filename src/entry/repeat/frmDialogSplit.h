#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vanto {

class Recordset;

namespace entry {

// Split Activity: cuts the Schedule rows' current event in two at a time
// the member chooses inside it.
class frmDialogSplit : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogSplit(Recordset &rows, QWidget *parent = nullptr);

    void OKButton_Click();

    QLabel *LabelTime;
    QLabel *LabelDescription;
    QComboBox *ComboSplitHr;
    QComboBox *ComboSplitMin;
    QRadioButton *OptionSplitAM;
    QRadioButton *OptionSplitPM;
    QPushButton *OKButton;
    QPushButton *CancelButton;

private:
    Recordset &m_rows;
};

} // namespace entry
} // namespace vanto
