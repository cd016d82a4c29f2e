/*
 * Lets the member choose a time at which the current event is cut in two. The constructor shows
 * the event's start and end and fills the clock controls, beginning at the event's start time. OK
 * turns the controls into a time, reads start and end from the rows again and tests the time with
 * isSplitTimeInside before SplitEvent stores anything. The rows must stay on the same event while
 * the dialog is open.
 */
#include "frmDialogSplit.h"

#include "RepeatSplit.h"

#include "database/NullReaders.h"
#include "database/Recordset.h"
#include "schedule/EventTimes.h"
#include "schedule/views/TimeCombos.h"
#include "util/Prompter.h"
#include "windowkit/WidgetNames.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vanto::entry {

namespace {

// A value without a valid time gives a question mark, so the sentence in LabelTime can be built
// for an event that lacks a start or an end.
QString timeText(const QVariant &v)
{
    const QDateTime t = NullToTime(v);
    return t.isValid() ? clockText(t.time()) : QStringLiteral("?");
}

} // namespace

// Holds rows by reference, so the record set must outlive the dialog.
frmDialogSplit::frmDialogSplit(Recordset &rows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_rows(rows)
{
    setObjectName(QStringLiteral("frmDialogSplit"));
    setWindowTitle(tr("Split Activity"));

    LabelTime = named(new QLabel(tr("This activity is scheduled from ") +
                                 timeText(rows.value(QStringLiteral("Start"))) + tr(" to ") +
                                 timeText(rows.value(QStringLiteral("End"))) + QLatin1Char('.')),
                      "LabelTime");
    LabelDescription =
        named(new QLabel(NullToStr(rows.value(QStringLiteral("Description")), QString())),
              "LabelDescription");
    LabelDescription->setWordWrap(true);

    ComboSplitHr = named(new QComboBox, "ComboSplitHr");
    ComboSplitMin = named(new QComboBox, "ComboSplitMin");
    // Both combos get their entries before ShowTimeInCombos is called, so that it has hours and
    // minutes to choose from. The number is kept as item data, which OKButton_Click reads instead
    // of the text.
    for (int h = 1; h <= 12; ++h)
        ComboSplitHr->addItem(QString::number(h), h);
    // Minutes go in steps of five and are padded to two digits: 5 is shown as "05" but carries the
    // number 5.
    for (int m = 0; m < 60; m += 5)
        ComboSplitMin->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')), m);
    OptionSplitAM = named(new QRadioButton(tr("AM")), "OptionSplitAM");
    OptionSplitPM = named(new QRadioButton(tr("PM")), "OptionSplitPM");
    auto *group = new QButtonGroup(this);
    group->addButton(OptionSplitAM);
    group->addButton(OptionSplitPM);
    // Checked before the start time is shown, so the pair never begins with neither half of the
    // day chosen.
    OptionSplitAM->setChecked(true);
    ShowTimeInCombos(rows, QStringLiteral("Start"), *ComboSplitHr, *ComboSplitMin, *OptionSplitAM,
                     *OptionSplitPM, false);

    OKButton = named(new QPushButton(tr("OK")), "OKButton");
    OKButton->setDefault(true);
    CancelButton = named(new QPushButton(tr("Cancel")), "CancelButton");
    CancelButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &frmDialogSplit::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *time = new QGridLayout;
    time->addWidget(new QLabel(tr("Hour")), 0, 0);
    time->addWidget(new QLabel(tr("Min")), 0, 1);
    time->addWidget(ComboSplitHr, 1, 0);
    time->addWidget(ComboSplitMin, 1, 1);
    auto *ampm = new QVBoxLayout;
    ampm->addWidget(OptionSplitAM);
    ampm->addWidget(OptionSplitPM);
    time->addLayout(ampm, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelTime);
    layout->addWidget(LabelDescription);
    layout->addWidget(new QLabel(tr("Split this activity at:")));
    layout->addLayout(time);
    layout->addLayout(buttons);
    resize(340, 220);
}

// Closes the dialog only after a stored split; a refused time or a failed split leaves it open for
// another try or Cancel.
void frmDialogSplit::OKButton_Click()
{
    // 12:00 AM is midnight at the start of the day here, not its end.
    const QTime t =
        timeFromClock(ComboSplitHr->currentData().toInt(), ComboSplitMin->currentData().toInt(),
                      OptionSplitAM->isChecked(), false);
    const QVariant start = NullToTime(m_rows.value(QStringLiteral("Start"))).time();
    const QVariant end = NullToTime(m_rows.value(QStringLiteral("End"))).time();
    // The fields themselves are tested for null, since start and end already hold converted
    // values. Both bounds are excluded: for an event from 8:00 to 10:00, 8:05 and 9:55 pass, while
    // 8:00 and 10:00 are refused because one of the two parts would have no length.
    if (m_rows.value(QStringLiteral("Start")).isNull() ||
        m_rows.value(QStringLiteral("End")).isNull() || !isSplitTimeInside(start, end, t)) {
        msgBox(tr("Please select a time between start and end times of the event."), MsgButtons::Ok,
               MsgIcon::Warning, tr("Split Time Error"));
        return;
    }
    if (SplitEvent(m_rows, t))
        accept();
}

} // namespace vanto::entry
