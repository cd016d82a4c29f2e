#pragma once

#include "Controls.h"
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "database/NullReaders.h"
#include "entry/EntryHooks.h"
#include "interview/InterviewSeams.h"
#include "schedule/HouseholdContext.h"

#include "util/Clock.h"

#include <QDateTime>
#include <QStringList>
#include <stdexcept>

// The interview's own program-wide parts (its ways into the entry dialogs)
// and the entry hooks it sets while it runs (interview running, grid
// binder), at their defaults while a test runs and when it ends. The parts
// every test shares are the test's ProgramParts.
class InterviewParts
{
public:
    InterviewParts() { startClean(); }
    ~InterviewParts() { startClean(); }
    InterviewParts(const InterviewParts &) = delete;
    InterviewParts &operator=(const InterviewParts &) = delete;

private:
    static void startClean()
    {
        vanto::resetInterviewSeams();
        vanto::resetEntryHooks();
    }
};

// A survey file with household 12 logged in, a clock set to Wednesday
// 15 May 2024 10:00, and every program-wide part the interview touches put
// back when the test ends.
class InterviewFixture : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        vanto::household().CurrentGroupId = 12;
        vanto::Clock::set(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    }

    // The rows of a query, each as "a|b|c" (Null shown as "NULL").
    QStringList rows(const QString &sql)
    {
        QStringList out;
        vanto::Statement st(db->ConnectionVanto(), sql);
        while (st.step()) {
            QStringList cols;
            for (int i = 0; i < st.columnCount(); ++i) {
                const QVariant v = st.raw(i);
                cols << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            }
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }

    int count(const QString &sql) { return scalar(sql).toInt(); }

    QStringList titles() const
    {
        QStringList t;
        for (const auto &s : prompts.shown())
            t << s.title;
        return t;
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto &s : prompts.shown())
            t << s.text;
        return t;
    }

    void addMember(int person, const QString &first, bool finished = false)
    {
        exec(QStringLiteral("INSERT INTO Users (Group_ID, Person_ID, First_Name, "
                            "User_Finish_Interview) VALUES (12, %1, '%2', %3)")
                 .arg(person)
                 .arg(first)
                 .arg(finished ? 1 : 0));
    }

    InterviewParts interviewParts;
};

#include "interview/frmDialogInterview.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

// The real interview dialog, opened as the login routing opens it.
class InterviewDialogFixture : public InterviewFixture
{
protected:
    void TearDown() override
    {
        dialog.reset();
        InterviewFixture::TearDown();
    }

    vanto::frmDialogInterview &open(qint16 incomplete = -1)
    {
        dialog = std::make_unique<vanto::frmDialogInterview>();
        dialog->IsInterview = true;
        dialog->IncompleteInterviewId = incomplete;
        dialog->Load();
        dialog->show();
        return *dialog;
    }

    template <typename T> T *c(const char *name) { return control<T>(dialog.get(), name); }
    void click(const char *name) { c<QAbstractButton>(name)->click(); }
    void next() { click("CommandNext"); }
    void back() { click("CommandBack"); }
    int page() const { return dialog->outerPage(); }
    int inner() const { return dialog->innerPage(); }

    // Chooses the entry of a list by its text.
    void choose(const char *combo, const QString &text)
    {
        auto *box = c<QComboBox>(combo);
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << combo << " has no entry " << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }

    // Selects the row of a grid whose first (or given) column shows text.
    void selectRow(const char *grid, const QString &text, int column = 0)
    {
        auto *t = c<QTableWidget>(grid);
        for (int r = 0; r < t->rowCount(); ++r) {
            if (t->item(r, column) && t->item(r, column)->text() == text) {
                t->setCurrentCell(r, column);
                return;
            }
        }
        ADD_FAILURE() << grid << " has no row " << text.toStdString();
    }

    // Saves a picture of the dialog when VANTO_SHOTS names a folder.
    void shot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VANTO_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        dialog->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    std::unique_ptr<vanto::frmDialogInterview> dialog;
};
