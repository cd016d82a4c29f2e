#pragma once

#include "SurveyFileImport.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace vanto {

// The first start of an installed program, before the household has a
// survey file: says where the file comes from, lets the member choose it
// and takes it into the data folder. Accepted once the file is in place;
// Exit (or the close box) ends the program.
class frmFirstStart : public QDialog
{
    Q_OBJECT
public:
    static constexpr int HelpTopic = 600;

    explicit frmFirstStart(const SurveyFileImport &import, QWidget *parent = nullptr);

    // Asks for the file to take; an empty text when the member cancels.
    // The file chooser unless a test answers instead.
    std::function<QString(QWidget *parent)> chooseFile;

    QLabel *LabelExplain;
    QPushButton *CommandChoose;
    QPushButton *CommandHelp;
    QPushButton *CommandExit;

private:
    void choose();

    SurveyFileImport m_import;
};

} // namespace vanto
