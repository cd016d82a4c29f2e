/*
 * Shows the offered week as tick boxes under day headings and hands back the suggestions kept. The
 * constructor builds the empty frame and load fills it. From then on m_ticks holds the state: a
 * toggled box passes its change there, and showTicks rewrites all the boxes, because one change
 * can alter the origin, text or enabled state of others. kept reads the same m_ticks, so the
 * result agrees with what is on screen.
 */
#include "frmDialogUsualWeek.h"

#include "UsualWeekWindowSize.h"

#include "schedule/DayNames.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace vanto::usualweek {

namespace {

constexpr int HelpUsualWeek = 1815;

} // namespace

frmDialogUsualWeek::frmDialogUsualWeek(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDialogUsualWeek"));
    setWindowTitle(tr("Your Usual Week"));
    setHelpTopic(this, HelpUsualWeek);
    auto *layout = new QVBoxLayout(this);

    LabelIntro = new QLabel(
        tr("From what you told us in the interview, this is how your week usually goes. "
           "Keep the ticked activities as your plans for this week, or untick those that will "
           "not happen. You can change any plan later in the weekly calendar."),
        this);
    LabelIntro->setObjectName(QStringLiteral("LabelIntro"));
    LabelIntro->setWordWrap(true);
    layout->addWidget(LabelIntro);

    FrameSuggestions = new QScrollArea(this);
    FrameSuggestions->setObjectName(QStringLiteral("FrameSuggestions"));
    // Lets the list widget grow with the scroll area instead of staying at its own size.
    FrameSuggestions->setWidgetResizable(true);
    m_list = new QWidget(FrameSuggestions);
    m_list->setObjectName(QStringLiteral("ListSuggestions"));
    // load casts this layout back to QVBoxLayout, so the type must stay the same in both places.
    new QVBoxLayout(m_list);
    FrameSuggestions->setWidget(m_list);
    layout->addWidget(FrameSuggestions, 1);

    LabelLeftOut = new QLabel(this);
    LabelLeftOut->setObjectName(QStringLiteral("LabelLeftOut"));
    LabelLeftOut->setWordWrap(true);
    // Stays hidden until load has something to list in it.
    LabelLeftOut->hide();
    layout->addWidget(LabelLeftOut);

    auto *buttons = new QDialogButtonBox(this);
    OKButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    Help_Button = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    Help_Button->setObjectName(QStringLiteral("Help_Button"));
    layout->addWidget(buttons);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Help_Button, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpUsualWeek); });
    setSizeGripEnabled(true);
    fitToScreen();
}

namespace {

// Time and activity text are always joined; an empty place or companions text is dropped, so no
// gap is left for it.
QString lineText(const SuggestionLine &line)
{
    QStringList parts{line.time, line.what};
    if (!line.place.isEmpty())
        parts.append(line.place);
    if (!line.companions.isEmpty())
        parts.append(line.companions);
    return parts.join(QStringLiteral("   "));
}

bool isTrip(const Suggestion &s)
{
    return s.eventType == QLatin1String("T");
}

} // namespace

void frmDialogUsualWeek::load(const QList<Suggestion> &offered, Describe describe,
                              const QStringList &leftOut)
{
    m_describe = std::move(describe);
    m_ticks.emplace(offered);
    auto *list = static_cast<QVBoxLayout *>(m_list->layout());
    // One slot for each suggestion, so that a box and its suggestion share an index although the
    // boxes are made in another order. A null slot marks a suggestion not shown yet, which the
    // last loop looks for.
    for (qsizetype i = 0; i < offered.size(); ++i)
        CheckSuggested.append(nullptr);

    const auto addLine = [&](int i, bool trip) {
        auto *check = new QCheckBox(m_list);
        check->setObjectName(QStringLiteral("CheckSuggested%1").arg(i + 1));
        if (!trip) {
            list->addWidget(check);
        } else {
            // Under its activity, set in: the two are one item.
            auto *row = new QHBoxLayout;
            row->setContentsMargins(check->style()->pixelMetric(QStyle::PM_IndicatorWidth) * 2, 0,
                                    0, 0);
            row->addWidget(check);
            list->addLayout(row);
        }
        CheckSuggested[i] = check;
        // i is captured by value because the connection outlives this call, while addLine itself
        // may use references.
        connect(check, &QCheckBox::toggled, this, [this, i](bool on) {
            m_ticks->setTicked(i, on);
            showTicks();
        });
    };

    // No suggestion has day 0, so the first one gets a heading. One heading for each day depends
    // on the offer being sorted by day.
    int day = 0;
    for (int i = 0; i < int(offered.size()); ++i) {
        if (offered[i].day != day) {
            day = offered[i].day;
            auto *heading = new QLabel(weekdayName(day), m_list);
            heading->setObjectName(QStringLiteral("LabelDay%1").arg(day));
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            list->addWidget(heading);
        }
        if (isTrip(offered[i]))
            continue; // listed under its activity, which comes next
        addLine(i, false);
        // For an offer of trip, activity, the trip at 0 is passed over; at 1 the activity's box is
        // added and then the trip's below it. Object names still follow the offer, so
        // CheckSuggested2 stands above CheckSuggested1.
        if (i > 0 && isTrip(offered[i - 1]))
            addLine(i - 1, true);
    }
    // A trip whose activity is missing still shows.
    for (int i = 0; i < int(offered.size()); ++i)
        if (!CheckSuggested[i])
            addLine(i, true);
    list->addStretch(1);
    // Gives the boxes their first texts and ticks. It must run before fitToScreen, which measures
    // those texts.
    showTicks();
    if (!leftOut.isEmpty()) {
        LabelLeftOut->setText(tr("Left out because they overlap or are planned already:") +
                              QStringLiteral("\n") + leftOut.join(QLatin1Char('\n')));
        LabelLeftOut->show();
    }
    fitToScreen();
}

void frmDialogUsualWeek::showTicks()
{
    for (int i = 0; i < int(CheckSuggested.size()); ++i) {
        QCheckBox *box = CheckSuggested[i];
        // Without this, setChecked would emit toggled and lead back into setTicked and showTicks.
        const QSignalBlocker quiet(box);
        box->setText(lineText(m_describe(m_ticks->settled(i))));
        // A trip that is not needed shows as unticked and disabled, while the member's choice for
        // it stays in m_ticks.
        box->setChecked(m_ticks->isTicked(i));
        box->setEnabled(m_ticks->isEnabled(i));
    }
}

void frmDialogUsualWeek::fitToScreen()
{
    // Every line shown when the screen has room: the list's own height in
    // place of the scroll area's.
    QSize wanted = sizeHint();
    const QSize list = m_list->sizeHint();
    const QSize area = FrameSuggestions->sizeHint();
    // With a dialog hint of 500, an area hint of 200, a list of 600 and a frame of 1, the height
    // becomes 500 - 200 + 600 + 2 = 902.
    wanted.setHeight(wanted.height() - area.height() + list.height() +
                     2 * FrameSuggestions->frameWidth());
    // Leaves room for the vertical scroll bar, so that its appearing does not cut into the width
    // of the lines.
    wanted.setWidth(
        std::max(wanted.width(),
                 list.width() + FrameSuggestions->verticalScrollBar()->sizeHint().width() +
                     2 * FrameSuggestions->frameWidth() + layout()->contentsMargins().left() +
                     layout()->contentsMargins().right()));
    const QScreen *shown = screen();
    // A fixed size stands in when the dialog has no screen to ask.
    const QSize available = shown ? shown->availableGeometry().size() : QSize(1024, 768);
    resize(usualWeekWindowSize(wanted, available));
}

QList<Suggestion> frmDialogUsualWeek::kept() const
{
    // Before load there are no ticks, and the answer is an empty list.
    return m_ticks ? m_ticks->kept() : QList<Suggestion>();
}

} // namespace vanto::usualweek
