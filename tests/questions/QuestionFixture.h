#pragma once

#include "Controls.h"
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "questions/RightPlaceAnswer.h"
#include "questions/frmDialogQuestion.h"
#include "questions/frmDialogTimmingQ.h"
#include "schedule/HouseholdContext.h"
#include "windowkit/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <map>
#include <stdexcept>

// Finds element k of a control array.
template <typename T> T *element(const QObject *window, const char *name, int k)
{
    for (T *c : window->findChildren<T *>(QLatin1String(name))) {
        if (c->property("index").toInt() == k)
            return c;
    }
    ADD_FAILURE() << "missing control " << name << "(" << k << ") in "
                  << window->objectName().toStdString();
    throw std::runtime_error(std::string("missing control ") + name);
}

// The questions' own program-wide part (the map's "Right Location?" answer),
// false while a test runs and put back when it ends. The parts every test
// shares are the fixture's ProgramParts.
class QuestionParts
{
public:
    QuestionParts() : m_saved(vanto::RightPlaceAnswer) { vanto::RightPlaceAnswer = false; }
    ~QuestionParts() { vanto::RightPlaceAnswer = m_saved; }
    QuestionParts(const QuestionParts &) = delete;
    QuestionParts &operator=(const QuestionParts &) = delete;

private:
    bool m_saved;
};

// Modal dialogs are driven by the test instead of waited on; every dialog
// shown is recorded. The test's ProgramParts takes the runner away again.
class ModalDrivers
{
public:
    ModalDrivers()
    {
        vanto::setModalRunner([this](QDialog &d) {
            shown.append(d.objectName());
            d.setResult(QDialog::Rejected);
            if (auto it = drivers.find(d.objectName()); it != drivers.end())
                it->second(d);
            return d.result();
        });
    }

    QStringList shown;
    std::map<QString, std::function<void(QDialog &)>> drivers;
};

// Household 12, member 1, asked questions about its events.
class QuestionFixture : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        vanto::household().CurrentGroupId = 12;
        vanto::household().CurrentPersonId = 1;
    }

    // The timing dialog's answer: the control to pick and the description.
    void answerTiming(const char *option, const QString &text = QString())
    {
        modal.drivers["frmDialogTimmingQ"] = [option, text](QDialog &d) {
            control<QRadioButton>(&d, option)->click();
            if (!text.isNull())
                control<QPlainTextEdit>(&d, "TextTimming")->setPlainText(text);
            control<QPushButton>(&d, "CommandOK")->click();
        };
    }

    // The Answer rows, one text per row in stored order.
    QStringList answers()
    {
        QStringList rows;
        vanto::Statement st(db->ConnectionVanto(),
                            "SELECT Group_Id, person_id, Event_Id, Event_Sequence, "
                            "Question_Grp_ID, Question_Choice_Id, Timming, Timming_Description, "
                            "quote(Descriptive_response), quote(Response_Choice_Grp_Id), "
                            "quote(Response_Choice_Id) FROM Answer ORDER BY rowid");
        while (st.step()) {
            QStringList cols;
            for (int i = 0; i < 11; ++i)
                cols << st.raw(i).toString();
            rows << cols.join('|');
        }
        return rows;
    }

    QuestionParts questionParts;
    ModalDrivers modal;
};
