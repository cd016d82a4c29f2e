#pragma once

#include "LocationRecords.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vanto {

// Tells how much a member knows about a place just added: its address, an
// approximate description, or a point on the map. AddLocation creates the
// place; the dialog then edits it. Cancel removes it again.
class frmDialogLocation : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogLocation(QWidget *parent = nullptr);

    // Out: the id of the location edited.
    qint32 SelectedLocId = -1;

    // Creates the household's location for the name and asks whether it is
    // frequent; false when no location could be made.
    bool AddLocation(const QString &name);

    // The choice of OptionLocation, None until one is picked.
    LocationKnowledge choice() const;

    QLabel *LabelHowMuch;
    QLabel *lbl_LocName2;
    QLabel *LabelSelectFirst;
    QFrame *PictureLocationChoices;
    QList<QRadioButton *> OptionLocation; // 0 address, 1 approximate, 2 map
    QLabel *LabelMapCities;
    QLabel *LabelOtherCity;
    QList<QGroupBox *> FrameLocation; // 0 "Address", 1 "Approximate Location ", 2 "Map"
    QLineEdit *Text15;                // street
    QList<QLineEdit *> Text14;        // city: 0 in the address, 1 in the approximate frame
    QLineEdit *Text13;                // state
    QLineEdit *Text16;                // zip
    QLineEdit *Text10;                // cross street 1
    QLineEdit *Text17;                // cross street 2
    QLineEdit *Text9;                 // landmark
    QPushButton *CommandMap;
    QLabel *lbl_ClickOKafterNumber;
    QPushButton *CommandOK;
    QPushButton *CommandCancl_Loc;
    QPushButton *CommandHelp_Locations;

public slots:
    // Esc and the window's close button ask, as Cancel does.
    void reject() override;

private:
    void showFrame(int index);
    void loadDetails();
    LocationDetails pendingDetails() const;
    void CommandMap_Click();
    void CommandOK_Click();
    void CommandCancl_Loc_Click();

    QString m_description;
    std::optional<double> m_longitude;
    std::optional<double> m_latitude;
};

} // namespace vanto
