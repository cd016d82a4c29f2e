#pragma once

#include "../shell/ShellFixture.h"
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "entry/EntryHooks.h"
#include "schedule/HouseholdContext.h"
#include "windowkit/HelpWindow.h"
#include "windowkit/ModalRunner.h"

#include <QDialog>
#include <QDir>
#include <QUrl>
#include <functional>
#include <map>

// Entry's own program-wide parts (whether the interview runs, the map
// picker, the interview's grid binder), at their defaults while a test runs
// and when it ends. The parts every test shares are the fixture's
// ProgramParts.
class EntryParts
{
public:
    EntryParts() { vanto::resetEntryHooks(); }
    ~EntryParts() { vanto::resetEntryHooks(); }
    EntryParts(const EntryParts &) = delete;
    EntryParts &operator=(const EntryParts &) = delete;
};

// Household 12 (Last_Location_Id unset) with members 2 and 3, member 3 at
// the keyboard; nested dialogs are driven by the test instead of waited on.
// Every seam set here goes back to its default when the test ends.
class EntryFixture : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Activity_Id) VALUES "
             "(12, 2, 'Bo', NULL), (12, 3, 'Cy', NULL), (13, 3, 'Dee', NULL)");
        vanto::household().CurrentGroupId = 12;
        vanto::household().CurrentPersonId = 3;
        db->LoadGroupData(12, 3);
        vanto::setModalRunner([this](QDialog &d) {
            shownDialogs.append(d.objectName());
            if (auto it = drivers.find(d.objectName()); it != drivers.end())
                it->second(d);
            else
                d.reject();
            return d.result();
        });
    }

    // The page the help window shows, "" when it is closed.
    static QString helpPage()
    {
        vanto::HelpWindow *w = vanto::CurrentHelpWindow();
        return w ? w->currentPage().fileName() : QString();
    }

    QStringList texts() const { return prompts.shownTexts(); }

    // Saves a picture of a window for a person to look at.
    static void picture(QWidget &w, const QString &name)
    {
        const QByteArray dir = qgetenv("VANTO_PICTURES");
        if (dir.isEmpty())
            return;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + ".png");
    }

    EntryParts entryParts;
    QStringList shownDialogs;
    std::map<QString, std::function<void(QDialog &)>> drivers;
};
