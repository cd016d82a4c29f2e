/*
 * Asks on which days the current event should be repeated and hands the answer to RepeatEvent. The
 * constructor reads the event from the Schedule rows to word the explanation, then lists eight
 * unchecked entries that carry the day numbers 1 to 8. OK collects the checked numbers and passes
 * them on with the same rows, so the rows must still stand on that event when OK is pressed.
 */
#include "frmDialogCopy.h"

#include "RepeatSplit.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "schedule/DayNames.h"
#include "windowkit/HelpKey.h"
#include "windowkit/WidgetNames.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vanto::entry {

// Keeps a reference to rows, not a copy, so the record set must outlive the dialog.
frmDialogCopy::frmDialogCopy(Recordset &rows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_rows(rows)
{
    setObjectName(QStringLiteral("frmDialogCopy"));
    setWindowTitle(tr("Repeat Activity"));
    // Repeating is explained with the weekly calendar.
    setHelpTopic(this, 1810);

    const qint32 activityId = NullToLong(rows.value(QStringLiteral("Activity_ID")), 0);
    // An Activity_ID that finds no record leaves the description empty; the sentence is built all
    // the same.
    auto activity = DEVanto::instance().OpenActivity(activityId);
    const QString description =
        activity->isEOF()
            ? QString()
            : NullToStr(activity->value(QStringLiteral("Activity_Description")), QString());
    // A missing Day counts as 8, the number of the any-day entry below. Whatever lies outside 1 to
    // 7 is worded as "Any Day".
    const int day = NullToInt(rows.value(QStringLiteral("Day")), 8);
    const QString dayName = day >= 1 && day <= 7 ? weekdayName(day) : tr("Any Day");

    LabelDescription =
        named(new QLabel(tr("Check the days on which ") + description + tr(" will be repeated.") +
                         tr(" Don't check ") + dayName + tr(", because it is already on.")),
              "LabelDescription");
    LabelDescription->setWordWrap(true);

    ListDays = named(new QListWidget, "ListDays");
    for (int d = 1; d <= 8; ++d) {
        auto *item = new QListWidgetItem(d <= 7 ? weekdayName(d) : tr("(Any Day)"), ListDays);
        // CheckedDays reads this number back, so a translated or reworded text does not affect
        // which day is stored.
        item->setData(Qt::UserRole, d);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }

    OKButton = named(new QPushButton(tr("OK")), "OKButton");
    OKButton->setDefault(true);
    CancelButton = named(new QPushButton(tr("Cancel")), "CancelButton");
    // Keeps OK the default button even while Cancel has the focus.
    CancelButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &frmDialogCopy::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelDescription);
    layout->addWidget(new QLabel(tr("Repeat:")));
    layout->addWidget(ListDays);
    layout->addLayout(buttons);
    resize(360, 360);
}

QList<int> frmDialogCopy::CheckedDays() const
{
    QList<int> days;
    for (int i = 0; i < ListDays->count(); ++i) {
        if (ListDays->item(i)->checkState() == Qt::Checked)
            days.append(ListDays->item(i)->data(Qt::UserRole).toInt());
    }
    return days;
}

void frmDialogCopy::OKButton_Click()
{
    const QList<int> days = CheckedDays();
    // With no day checked, OK just closes the dialog. It also closes whatever RepeatEvent returns.
    if (!days.isEmpty())
        RepeatEvent(m_rows, days);
    accept();
}

} // namespace vanto::entry
