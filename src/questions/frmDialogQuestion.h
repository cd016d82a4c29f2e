#pragma once

#include <QDialog>
#include <QMap>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace vanto {

class frmDialogTimmingQ;

// One decision question, built from the question catalogue: the question,
// its choices as check boxes (several may be picked) or option buttons, and
// beside a choice a text box or a list of sub-answers. OK stores one Answer
// row per picked choice, after the timing question when it applies. The
// member leaves it only through OK.
class frmDialogQuestion : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogQuestion(QWidget *parent = nullptr);
    ~frmDialogQuestion() override;

    bool GotAnswer = false;
    qint32 QuestionId = 0;
    qint32 EventId = 0;
    qint16 EventSeq = 0;

    void BuildQuestion(int questionId, int eventId, int eventSequence);

    // The controls of choice k (1 = first; 100 = the hidden template);
    // nullptr when there is none.
    QCheckBox *CheckChoice(int k) const { return m_checks.value(k); }
    QRadioButton *OptionChoice(int k) const { return m_options.value(k); }
    QLineEdit *TextChoice(int k) const { return m_texts.value(k); }
    QComboBox *ComboChoice(int k) const { return m_combos.value(k); }
    int choiceCount() const { return m_choiceCount; }
    bool isMultipleChoice() const { return m_multipleChoice; }
    frmDialogTimmingQ *timingDialog() const { return m_timing; }

    QLabel *LabelQuestion;
    QLabel *LabelNotice;
    QLabel *LabelListNote;
    QLabel *LabelOtherNote;
    QLabel *LabelHelpNote;
    QScrollArea *ScrollChoices;
    QWidget *Picture1;
    QPushButton *CommandOk;
    QPushButton *CommandCancel;
    QPushButton *CommandHelp;

public slots:
    // Escape leaves nothing: the question is answered through OK.
    void reject() override;

private:
    void CommandOk_Click();
    void CommandCancel_Click();
    void CommandHelp_Click();
    void createTemplates();
    void fitChoicesPanel();
    void orderFocus();
    // The check box or option button of choice k.
    QAbstractButton *choiceButton(int k) const;
    static constexpr int TitleBarAllowance = 40;
    bool choicePicked(int k) const;
    void unloadTiming();

    bool m_multipleChoice = false;
    // Set once an answer could not be stored.
    bool m_mayLeave = false;
    int m_choiceCount = 0;
    frmDialogTimmingQ *m_timing = nullptr;
    QMap<int, QCheckBox *> m_checks;
    QMap<int, QRadioButton *> m_options;
    QMap<int, QLineEdit *> m_texts;
    QMap<int, QComboBox *> m_combos;
};

} // namespace vanto
