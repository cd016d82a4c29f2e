/*
 * Shows one decision question as a modal dialog and stores what the member picks. The constructor
 * builds the fixed parts and a hidden template of each choice control; BuildQuestion then loads
 * the question and adds the real controls, numbered from 1, so it has to run before the dialog is
 * shown. CommandOk_Click reads those controls back, has the rules check them, runs the timing
 * dialog if it applies and writes the rows. Callers learn the outcome from GotAnswer. Until a
 * write has failed, OK is the only way out.
 */
#include "frmDialogQuestion.h"

#include "ChoiceButton.h"
#include "QuestionCatalogue.h"
#include "QuestionRules.h"
#include "frmDialogTimmingQ.h"

#include "database/DEVanto.h"
#include "database/Sqlite.h"
#include "database/WriteFailure.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"
#include "util/SpokenControls.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/RemoveCloseCommand.h"
#include "windowkit/WidgetNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace vanto {

using namespace questions;

namespace {

// The templates sit in the same maps as the real controls, under this key. Loops over 1 to
// m_choiceCount do not reach it as long as a question has fewer than 100 choices.
constexpr int TemplateIndex = 100;

// Adding 720, half of 1440, rounds to the nearest pixel: at 96 dpi, 100 twips give (9600 + 720) /
// 1440 = 7, where plain division would give 6. This holds for lengths of zero or more.
int toPixels(const QWidget *w, int twips)
{
    return (twips * w->logicalDpiY() + 720) / 1440;
}

// Controls of one kind share an object name and differ by their index property. Returning the
// pointer with its own type lets the caller create and register a control in one expression.
template <typename W> W *element(W *w, const char *name, int index)
{
    w->setObjectName(QLatin1String(name));
    w->setProperty("index", index);
    return w;
}

QLabel *noteLabel(const QString &text, const char *name)
{
    auto *l = named(new QLabel(text), name);
    l->setWordWrap(true);
    return l;
}

} // namespace

frmDialogQuestion::frmDialogQuestion(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDialogQuestion"));
    setWindowTitle(tr("Question"));
    setModal(true);
    RemoveCloseCommand(this);

    LabelQuestion = named(new QLabel, "LabelQuestion");
    LabelQuestion->setWordWrap(true);
    // pointSize() is -1 for a font sized in pixels; that case passes 0 instead of the meaningless
    // -1 + 2.
    setBold(LabelQuestion, font().pointSize() > 0 ? font().pointSize() + 2 : 0);

    LabelNotice = noteLabel(
        tr("You can check more than one from the following. But, PLEASE DO NOT FORCE YOURSELF TO "
           "COME UP WITH A REASON NOW !!!  If you don't think that you ever thought about anything "
           "at the time, feel free to choose \"No specific reasons\". "),
        "LabelNotice");
    setBold(LabelNotice);
    setTextColor(LabelNotice, strongRed());

    Picture1 = named(new QWidget, "Picture1");
    ScrollChoices = named(new QScrollArea, "ScrollChoices");
    ScrollChoices->setWidget(Picture1);
    // The scroll area must leave Picture1 at the size set for it, because a panel taller than the
    // view is what makes the choices scroll.
    ScrollChoices->setWidgetResizable(false);
    // The choices take the focus, not the panel around them.
    ScrollChoices->setFocusPolicy(Qt::NoFocus);
    ScrollChoices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollChoices->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Picture1->setFixedSize(toPixels(this, PanelWidth), toPixels(this, PanelHeight));
    // The width adds the scroll bar and both frame edges to the panel's own width, so the bar does
    // not cover the choices. This relies on the vertical bar being permanently on.
    ScrollChoices->setFixedSize(Picture1->width() +
                                    ScrollChoices->verticalScrollBar()->sizeHint().width() +
                                    2 * ScrollChoices->frameWidth(),
                                Picture1->height() + 2 * ScrollChoices->frameWidth());
    createTemplates();

    LabelListNote = noteLabel(tr("* If you select an answer that is followed by an option box, "
                                 "please select one from the box to complete this answer."),
                              "LabelListNote");
    LabelOtherNote = noteLabel(tr("** If you select [Other reasons], please describe briefly the "
                                  "reason in the following text box."),
                               "LabelOtherNote");
    LabelHelpNote =
        noteLabel(tr("If this is the first time you see this question, please click Help to get "
                     "instruction."),
                  "LabelHelpNote");
    setBold(LabelHelpNote);
    setTextColor(LabelHelpNote, labelBlue());

    CommandOk = named(new QPushButton(tr("OK")), "CommandOk");
    CommandOk->setDefault(true);
    connect(CommandOk, &QPushButton::clicked, this, &frmDialogQuestion::CommandOk_Click);
    CommandCancel = named(new QPushButton(tr("Cancel")), "CommandCancel");
    // With autoDefault off, Enter pressed on this button goes to the default button, OK. The same
    // holds for Help below.
    CommandCancel->setAutoDefault(false);
    // Stays hidden until storing an answer has failed; see CommandOk_Click.
    CommandCancel->hide();
    connect(CommandCancel, &QPushButton::clicked, this, &frmDialogQuestion::CommandCancel_Click);
    CommandHelp = named(new QPushButton(tr("Help")), "CommandHelp");
    CommandHelp->setAutoDefault(false);
    connect(CommandHelp, &QPushButton::clicked, this, &frmDialogQuestion::CommandHelp_Click);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(LabelHelpNote, 1);
    buttons->addWidget(CommandOk);
    buttons->addWidget(CommandCancel);
    buttons->addWidget(CommandHelp);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(LabelQuestion);
    layout->addWidget(LabelNotice);
    layout->addWidget(ScrollChoices, 0, Qt::AlignHCenter);
    layout->addWidget(LabelListNote);
    layout->addWidget(LabelOtherNote);
    layout->addLayout(buttons);
    // The dialog takes its size from the layout, so it follows when BuildQuestion changes the
    // question text or the height of the choices panel.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The wrapped labels need a fixed width; their height, and with it the dialog's, is worked out
    // from the lines they break into.
    LabelQuestion->setFixedWidth(ScrollChoices->width());
    LabelNotice->setFixedWidth(ScrollChoices->width());
}

frmDialogQuestion::~frmDialogQuestion() = default;

// Creates one hidden control of each kind on Picture1, which must therefore exist already.
// BuildQuestion takes the font size, the left edges, the widths and the greatest box height from
// them, so changing a template changes the real choices.
void frmDialogQuestion::createTemplates()
{
    const int choiceHeightPx = toPixels(this, choiceHeight(true, 1, 8));
    auto *check = element(new CheckChoiceBox(Picture1), "CheckChoice", TemplateIndex);
    check->setGeometry(toPixels(this, ChoiceTemplateLeft), toPixels(this, 100),
                       toPixels(this, ChoiceTemplateWidth), choiceHeightPx);
    auto *option = element(new OptionChoiceButton(Picture1), "OptionChoice", TemplateIndex);
    option->setGeometry(check->geometry());
    auto *text = element(new QLineEdit(Picture1), "TextChoice", TemplateIndex);
    text->setGeometry(toPixels(this, TextTemplateLeft), toPixels(this, 100),
                      toPixels(this, TextTemplateWidth), text->sizeHint().height());
    auto *combo = element(new QComboBox(Picture1), "ComboChoice", TemplateIndex);
    combo->setGeometry(toPixels(this, ComboTemplateLeft), toPixels(this, 100),
                       toPixels(this, ComboTemplateWidth), combo->sizeHint().height());
    // The casts give the list one element type; the four pointers have no common type that the
    // compiler would deduce.
    for (QWidget *w : {static_cast<QWidget *>(check), static_cast<QWidget *>(option),
                       static_cast<QWidget *>(text), static_cast<QWidget *>(combo)})
        w->hide();
    m_checks.insert(TemplateIndex, check);
    m_options.insert(TemplateIndex, option);
    m_texts.insert(TemplateIndex, text);
    m_combos.insert(TemplateIndex, combo);
}

// Fills the dialog for one question. If the catalogue has no such row it returns early with
// m_choiceCount still 0, and OK then closes the dialog without storing anything.
void frmDialogQuestion::BuildQuestion(int questionId, int eventId, int eventSequence)
{
    QuestionId = questionId;
    setHelpTopic(this, helpTopicOf(questionId));
    EventId = eventId;
    // The sequence is kept in 16 bits, so it has to fit the range of qint16.
    EventSeq = qint16(eventSequence);

    // A fresh timing question belongs to each question.
    unloadTiming();
    m_timing = new frmDialogTimmingQ(this);

    const QuestionRow q = loadQuestion(DEVanto::instance().ConnectionVanto(), questionId);
    if (!q.found)
        return;
    LabelQuestion->setText(q.text);
    // The choices are read as the answers of this question.
    Picture1->setAccessibleName(q.text.simplified());
    ScrollChoices->setAccessibleName(q.text.simplified());
    // An empty phrase, as for question 5, leaves the timing dialog's wording as it is.
    if (const char *phrase = timingPhraseOf(questionId); *phrase)
        m_timing->setDecisionPhrase(QCoreApplication::translate("frmDialogTimmingQ", phrase));
    m_multipleChoice = q.multipleChoice;

    QCheckBox *checkTemplate = m_checks.value(TemplateIndex);
    // A font sized in pixels reports no point size; 8 points then stand in, the size the templates
    // were measured with.
    const double pointSize =
        checkTemplate->font().pointSizeF() > 0 ? checkTemplate->font().pointSizeF() : 8.0;
    QVector<ChoiceShape> shapes;
    for (const QuestionChoiceRow &c : q.choices)
        shapes.append({c.lines, c.descriptive || c.responseGroupId > 0});
    const QVector<ChoiceBox> boxes = layoutChoices(m_multipleChoice, shapes, pointSize);

    const QLineEdit *textTemplate = m_texts.value(TemplateIndex);
    const QComboBox *comboTemplate = m_combos.value(TemplateIndex);
    for (int i = 0; i < q.choices.size(); ++i) {
        const QuestionChoiceRow &c = q.choices[i];
        const ChoiceBox &box = boxes[i];
        // Controls count from 1, as do the positions in timingSkippingChoices, so k can be passed
        // to the rules unchanged.
        const int k = i + 1;
        QAbstractButton *button;
        if (m_multipleChoice) {
            auto *b = element(new CheckChoiceBox(Picture1), "CheckChoice", k);
            m_checks.insert(k, b);
            button = b;
        } else {
            auto *b = element(new OptionChoiceButton(Picture1), "OptionChoice", k);
            m_options.insert(k, b);
            button = b;
        }
        button->setGeometry(toPixels(this, ChoiceTemplateLeft), toPixels(this, box.top),
                            toPixels(this, box.captionWidth), toPixels(this, box.height));
        button->setText(c.text);
        // The tag carries the database id of the choice to CommandOk_Click, since k is only its
        // place on screen.
        button->setProperty("tag", c.choiceId);
        button->show();

        // A box beside a short option must not run into the next choice.
        const int nextTop = i + 1 < boxes.size() ? boxes[i + 1].top : contentHeight(boxes);
        // The 2 pixels keep the box clear of the next choice. For one-line option buttons at 8
        // points and 96 dpi, the tops 100 and 360 twips become 7 and 24 pixels, which leaves 15
        // for the box.
        const int room = toPixels(this, nextTop) - toPixels(this, box.top) - 2;
        // Each choice gets a text box and a list, hidden when it does not use them. Code that
        // walks the choices can then use both without a null check, and being hidden is what marks
        // a box as not asked for.
        auto *text = element(new QLineEdit(Picture1), "TextChoice", k);
        text->setGeometry(textTemplate->x(), toPixels(this, box.top), textTemplate->width(),
                          std::min(textTemplate->height(), room));
        text->setVisible(c.descriptive);
        text->setAccessibleName(tr("%1, in your words").arg(c.text.simplified()));
        m_texts.insert(k, text);

        auto *combo = element(new QComboBox(Picture1), "ComboChoice", k);
        combo->setGeometry(comboTemplate->x(), toPixels(this, box.top), comboTemplate->width(),
                           std::min(comboTemplate->height(), room));
        if (c.responseGroupId > 0) {
            for (const ResponseEntry &r : c.responses)
                combo->addItem(r.text, r.id);
            // A combo box selects its first item as soon as one is added. Clearing that makes the
            // member choose, and lets currentIndex() >= 0 mean that a choice was made.
            combo->setCurrentIndex(-1);
            combo->setProperty("tag", c.responseGroupId);
        }
        combo->setVisible(c.responseGroupId > 0);
        if (c.responseGroupId > 0)
            nameControl(combo, c.text.simplified());
        m_combos.insert(k, combo);
    }
    m_choiceCount = int(q.choices.size());
    // The panel needs its final height first, because fitChoicesPanel reads it.
    Picture1->setFixedHeight(toPixels(this, contentHeight(boxes)));
    fitChoicesPanel();
    orderFocus();
}

void frmDialogQuestion::orderFocus()
{
    // The member starts on the first choice and Tab goes through the
    // choices and their boxes before OK and Help, so a Space pressed at once
    // ticks a choice instead of sending an empty answer.
    QWidget *previous = nullptr;
    // Chains each widget after the one before it. Hidden boxes are chained as well, and Tab passes
    // over them; CommandCancel thus has its place ready for when it is shown.
    auto next = [&previous](QWidget *w) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    };
    for (int k = 1; k <= m_choiceCount; ++k) {
        next(choiceButton(k));
        next(m_texts.value(k));
        next(m_combos.value(k));
    }
    next(CommandOk);
    next(CommandCancel);
    next(CommandHelp);
    if (m_choiceCount > 0)
        choiceButton(1)->setFocus(Qt::OtherFocusReason);
}

// Only the map for the current mode holds the real buttons, so m_multipleChoice must be set before
// this is called.
QAbstractButton *frmDialogQuestion::choiceButton(int k) const
{
    return m_multipleChoice ? static_cast<QAbstractButton *>(m_checks.value(k))
                            : static_cast<QAbstractButton *>(m_options.value(k));
}

void frmDialogQuestion::fitChoicesPanel()
{
    // The panel grows to show every choice as far as the screen has room; a
    // longer list keeps its scroll bar. It never shrinks below its own size.
    const int frame = 2 * ScrollChoices->frameWidth();
    const int least = toPixels(this, PanelHeight) + frame;
    const int wanted = Picture1->height() + frame;
    int room = wanted;
    if (const QScreen *s = screen()) {
        // The window's title bar and frame, guessed before it is shown.
        const int decoration =
            isVisible() ? frameGeometry().height() - height() : TitleBarAllowance;
        // Everything in the window but the choices panel: the layout's total height less the
        // panel's present height.
        const int others = layout()->totalSizeHint().height() - ScrollChoices->height();
        room = s->availableGeometry().height() - decoration - others;
    }
    // The minimum is applied last, so on a very low screen the panel keeps its own height even if
    // the window then does not fit.
    ScrollChoices->setFixedHeight(std::max(least, std::min(wanted, room)));
}

bool frmDialogQuestion::choicePicked(int k) const
{
    if (m_multipleChoice)
        return m_checks.contains(k) && m_checks.value(k)->isChecked();
    return m_options.contains(k) && m_options.value(k)->isChecked();
}

// Checks, asks for the timing, then stores. The dialog closes only once the rows are written;
// every refusal or failure returns with the member's picks still in place, so OK can be pressed
// again.
void frmDialogQuestion::CommandOk_Click()
{
    // A question the catalogue does not hold offers nothing to pick; it lets
    // the member go on rather than hold up the change it was asked for.
    if (m_choiceCount == 0) {
        GotAnswer = true;
        accept();
        return;
    }

    // entries holds all choices for the completeness check, while picked keeps only the numbers of
    // the chosen ones for the timing rule and the rows.
    QVector<ChoiceEntry> entries;
    QVector<int> picked;
    for (int k = 1; k <= m_choiceCount; ++k) {
        const QLineEdit *text = m_texts.value(k);
        const QComboBox *combo = m_combos.value(k);
        ChoiceEntry e;
        e.picked = choicePicked(k);
        // isHidden() tells whether the box itself was hidden, whereas isVisible() would also
        // depend on the dialog being on screen.
        e.textVisible = !text->isHidden();
        e.textEmpty = text->text().trimmed().isEmpty();
        e.listVisible = !combo->isHidden();
        e.listSelected = combo->currentIndex() >= 0;
        entries.append(e);
        if (e.picked)
            picked.append(k);
    }
    // Two incomplete picks give two warnings and then the refusal; an answer with nothing picked
    // goes straight to the refusal.
    const ResponseCheck check = checkResponse(m_multipleChoice, entries);
    for (int i = 0; i < check.missingDescriptions; ++i)
        msgBox(tr("You selected answers that require you to fill in the boxes after them."),
               MsgButtons::Ok, MsgIcon::Warning, tr("No description"));
    if (!check.valid) {
        msgBox(tr("Please enter a value on the box after the selected option."), MsgButtons::Ok,
               MsgIcon::Warning, tr("Incomplete Response"));
        return;
    }

    // The timing dialog outlives a failed attempt, so its result is reset here. Otherwise a second
    // OK with other picks could store the timing of the first, when the question is no longer
    // asked.
    m_timing->WhatIsTimming = 0;
    m_timing->Timing_Desc = QStringLiteral("None");
    if (timingQuestionAsked(QuestionId, picked))
        ShowModal(*m_timing);

    AnswerKey key;
    key.groupId = household().CurrentGroupId;
    key.personId = household().CurrentPersonId;
    key.eventId = EventId;
    key.eventSequence = EventSeq;
    key.questionId = QuestionId;
    key.timing = m_timing->WhatIsTimming;
    key.timingDescription = m_timing->Timing_Desc;
    QVector<PickedAnswer> rows;
    // The ids come back from the tags and item data set in BuildQuestion. A field whose box is
    // hidden keeps its default, which storeAnswer writes as a null value.
    for (int k : picked) {
        const QAbstractButton *button = choiceButton(k);
        const QLineEdit *text = m_texts.value(k);
        const QComboBox *combo = m_combos.value(k);
        PickedAnswer a;
        a.choiceId = button->property("tag").toInt();
        if (!text->isHidden())
            a.descriptive = text->text().trimmed();
        if (!combo->isHidden()) {
            a.responseGroupId = combo->property("tag").toInt();
            a.responseId = combo->currentData().toInt();
        }
        rows.append(a);
    }
    try {
        storeAnswer(DEVanto::instance().ConnectionVanto(), key, rows);
    } catch (const SqliteError &e) {
        msgBox(tr("The answer could not be stored.") + QStringLiteral("\r\n\r\n") +
                   WriteFailureText(e),
               MsgButtons::Ok, MsgIcon::Critical, windowTitle());
        // A question that cannot be stored must not hold the member: from
        // now on it may be left unanswered, by Cancel, Esc or the close box.
        m_mayLeave = true;
        CommandCancel->show();
        RestoreCloseCommand(this);
        return;
    }
    // Set only after the write went through and before accept() hands control back to the caller.
    GotAnswer = true;
    accept();
}

void frmDialogQuestion::CommandCancel_Click()
{
    // Uses done() because reject() is overridden here and calls this method; calling reject()
    // would go round in circles.
    GotAnswer = false;
    done(Rejected);
}

void frmDialogQuestion::CommandHelp_Click()
{
    ShowHelpTopic(helpTopicOf(QuestionId));
}

// Esc and the close box both end up here. While m_mayLeave is false the request is dropped and the
// dialog stays open.
void frmDialogQuestion::reject()
{
    if (m_mayLeave)
        CommandCancel_Click();
}

// Deleting a null pointer does nothing, so the first BuildQuestion may call this too. The last
// timing dialog is deleted with this one, its parent.
void frmDialogQuestion::unloadTiming()
{
    delete m_timing;
    m_timing = nullptr;
}

} // namespace vanto
