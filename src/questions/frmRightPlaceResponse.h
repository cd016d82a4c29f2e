#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vanto {

// Asks whether the marker on the map shows the place. Yes and No set
// RightPlace(); closing the window leaves it as it was.
class frmRightPlaceResponse : public QDialog
{
    Q_OBJECT
public:
    explicit frmRightPlaceResponse(QWidget *parent = nullptr);

    // Moves the box beside the marked point (global coordinates), so that the
    // member sees the triangle asked about.
    void placeBeside(const QPoint &globalMark);

    // The room kept free around the mark, in pixels: the triangle and more.
    static constexpr int MarkClearance = 24;

    // The member's last answer: true after Yes, false after No; false until
    // asked.
    bool RightPlace() const { return m_rightPlace; }

    QLabel *LabelQuestion;
    QPushButton *RPRYesButton;
    QPushButton *RPRNoButton;

private:
    bool m_rightPlace = false;
};

} // namespace vanto
