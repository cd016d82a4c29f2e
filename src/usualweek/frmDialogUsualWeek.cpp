#include "frmDialogUsualWeek.h"

#include "schedule/DayNames.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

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
    FrameSuggestions->setWidgetResizable(true);
    m_list = new QWidget(FrameSuggestions);
    m_list->setObjectName(QStringLiteral("ListSuggestions"));
    new QVBoxLayout(m_list);
    FrameSuggestions->setWidget(m_list);
    layout->addWidget(FrameSuggestions, 1);

    LabelLeftOut = new QLabel(this);
    LabelLeftOut->setObjectName(QStringLiteral("LabelLeftOut"));
    LabelLeftOut->setWordWrap(true);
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
    resize(800, 600);
}

void frmDialogUsualWeek::load(const QList<SuggestionLine> &lines, const QStringList &leftOut)
{
    auto *list = static_cast<QVBoxLayout *>(m_list->layout());
    int day = 0;
    for (const SuggestionLine &line : lines) {
        if (line.day != day) {
            day = line.day;
            auto *heading = new QLabel(weekdayName(day), m_list);
            heading->setObjectName(QStringLiteral("LabelDay%1").arg(day));
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            list->addWidget(heading);
        }
        QString text = line.time + QStringLiteral("   ") + line.what;
        if (!line.place.isEmpty())
            text += QStringLiteral("   ") + line.place;
        auto *check = new QCheckBox(text, m_list);
        check->setObjectName(QStringLiteral("CheckSuggested%1").arg(CheckSuggested.size() + 1));
        check->setChecked(true);
        list->addWidget(check);
        CheckSuggested.append(check);
    }
    list->addStretch(1);
    if (!leftOut.isEmpty()) {
        LabelLeftOut->setText(tr("Left out because they overlap or are planned already:") +
                              QStringLiteral("\n") + leftOut.join(QLatin1Char('\n')));
        LabelLeftOut->show();
    }
}

QList<int> frmDialogUsualWeek::ticked() const
{
    QList<int> out;
    for (qsizetype i = 0; i < CheckSuggested.size(); ++i)
        if (CheckSuggested[i]->isChecked())
            out.append(int(i));
    return out;
}

} // namespace vanto::usualweek
