#pragma once

#include <QVariantMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vanto {

// Page "Members": the household's members by first name.
class MembersPage : public QWidget
{
    Q_OBJECT
public:
    explicit MembersPage(QWidget *parent = nullptr);
    void load(int groupId);
    bool validate();
    // Stores names changed in the grid; false when that failed.
    bool save();

    void AddHouseholdMember();
    void DeleteHouseholdMember();

    int memberCount() const;
    // The selected member: person id (-1 none) and first name.
    qint16 currentPersonId() const;
    QString currentName() const;
    void selectPerson(qint16 personId);

    QTableWidget *DataGridNames;
    QPushButton *CommandAddPerson, *CommandDeletePerson;

private:
    int m_groupId = 0;
    QMap<qint16, QString> m_loaded;
};

// Page "Member Info": one member's personal details.
class MemberInfoPage : public QWidget
{
    Q_OBJECT
public:
    explicit MemberInfoPage(QWidget *parent = nullptr);
    void load(int groupId, qint16 personId);
    qint16 personId() const { return m_personId; }
    // Stores the member and asks for a missing name; false keeps the page.
    bool validate();
    bool save();
    void UpdateStudentInfo();

    QLineEdit *TextMemberName;
    QComboBox *Combo4, *Combo3, *Combo5;
    QCheckBox *Check1;
    QComboBox *DataCombo1, *DataCombo2, *DataCombo3, *DataCombo4;
    QComboBox *DataComboStudentStatus, *DataComboStudentLevel;
    QLineEdit *TextSchoolName, *TextSchoolCity;
    QGroupBox *FrameStudentInfo;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The page's values; false with a message when one cannot be stored.
    bool fields(QVariantMap &out) const;
    int m_groupId = 0;
    qint16 m_personId = -1;
};

} // namespace vanto
