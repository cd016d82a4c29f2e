/*
 * Lets tests run shell code that would otherwise wait for a person or end the program. Each
 * replaced hook first notes its call in a list and may then run a function the test supplied. A
 * test adds its rows and fills drivers or interviewAction beforehand, runs the shell code, and
 * compares the lists afterwards.
 */
#pragma once

#include "Controls.h"
#include "SurveyFixture.h"

#include "database/NullReaders.h"
#include "schedule/HouseholdContext.h"
#include "shell/ShellHooks.h"
#include "shell/Startup.h"
#include "util/Clock.h"
#include "windowkit/Help.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <stdexcept>

// A survey file with the login rows a test writes itself, and the shell's
// seams replaced: modal dialogs are driven instead of waited on, the end of
// the program is recorded, and the weekly calendar and interview are
// recorded stand-ins.
class ShellFixture : public SurveyFixture
{
protected:
    QList<vanto::admin::HouseholdLogin> households() const override { return {}; }

    void SetUp() override
    {
        SurveyFixture::SetUp();
        vanto::setProgramEndHandler([this](int status) { endStatuses.append(status); });
        // The dialog is never executed here. A driver works on it directly and has to accept or
        // reject it itself, or result() stays as it was, which for a new QDialog is Rejected. A
        // dialog without a driver counts as accepted.
        vanto::setModalRunner([this](QDialog &d) {
            shownDialogs.append(d.objectName());
            if (auto it = drivers.find(d.objectName()); it != drivers.end())
                it->second(d);
            else
                d.accept();
            return d.result();
        });
        vanto::setWeeklyCalendarFactory([this] {
            auto *w = new QWidget;
            w->setObjectName(QStringLiteral("frmMain"));
            // Held through QPointer, which turns null if the shell deletes the window first; the
            // delete in TearDown then does nothing.
            calendars.append(w);
            return w;
        });
        vanto::setInitialInterviewRunner([this](qint16 incomplete) {
            interviewRuns.append(incomplete);
            if (interviewAction)
                interviewAction();
        });
    }

    void TearDown() override
    {
        for (const QPointer<QWidget> &w : calendars)
            delete w.data();
        SurveyFixture::TearDown();
    }

    // User id and password go into the SQL without quotes, so they must be numeric text such as
    // "2100". The two-text arg() fills %2 and %3 in one step, leaving %4 for the flag.
    void addGroup(int group, const QString &userId, const QString &password, bool finished = false)
    {
        exec(QStringLiteral("INSERT INTO Groups (Group_ID, User_ID, Password, "
                            "Grp_Finish_Interview) VALUES (%1, %2, %3, %4)")
                 .arg(group)
                 .arg(userId, password)
                 .arg(finished ? 1 : 0));
    }

    void addMember(int group, int person, const QString &first, const QString &last,
                   bool finishedInterview = true, bool readWeekly = false)
    {
        exec(QStringLiteral("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name, "
                            "User_Finish_Interview, Read_weekly) VALUES (%1, %2, '%3', '%4', %5, "
                            "%6)")
                 .arg(group)
                 .arg(person)
                 .arg(first, last)
                 .arg(finishedInterview ? 1 : 0)
                 .arg(readWeekly ? 1 : 0));
    }

    QStringList titles() const { return prompts.shownTitles(); }

    QStringList shownDialogs;
    // Keyed by the dialog's object name, the same name that is added to shownDialogs.
    std::map<QString, std::function<void(QDialog &)>> drivers;
    QList<int> endStatuses;
    QList<QPointer<QWidget>> calendars;
    QList<qint16> interviewRuns;
    // Runs after the call has been added to interviewRuns; when empty, the interview just returns.
    std::function<void()> interviewAction;
};
