/*
 * Builds a fixed-size dialog that shows the computer's current time and time zone and asks the
 * person to check them. The constructor does all the work: it reads both values once, puts them
 * into read-only fields, and lays out the texts and the OK button. The time shown is therefore
 * that of construction and does not run on while the dialog is open. OK merely closes the dialog
 * with the accepted result.
 */
#include "frmLocalTimeInfo.h"

#include "ShownTimes.h"

#include "Clock.h"
#include "TimeZoneInfo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace vanto {

namespace {

// Returns the widget with its own type, so that a new widget can be created, named and assigned in
// one expression.
template <typename W> W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit *readOnlyBold(QLineEdit *edit, const QString &text)
{
    edit->setReadOnly(true);
    QFont f = edit->font();
    f.setBold(true);
    edit->setFont(f);
    edit->setText(text);
    // Brings the start of the text into view when it is longer than the field.
    edit->setCursorPosition(0);
    return edit;
}

QLabel *boldRight(QLabel *label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Short date and time with seconds, as the survey's language writes them; the zone is
// left out because the next row names it.
QString generalDateTime(const QDateTime &now)
{
    const QLocale locale;
    // A pattern such as "h:mm:ss AP t" loses its zone mark "t", and the trim below drops the space
    // that stood before it.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), timePattern(timeFormat.trimmed(), locale));
}

} // namespace

frmLocalTimeInfo::frmLocalTimeInfo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmLocalTimeInfo"));
    setWindowTitle(tr("Verify Computer System Time Information"));

    // Without word wrap this label breaks only at the "\n" marks, so a translation has to keep its
    // lines short enough for the dialog's width.
    Label1 = named(new QLabel(tr("Please verify if: \n"
                                 "1. the current time of your computer system is "
                                 "correct.\n"
                                 "2. the current time zone setting of your computer "
                                 "system is correct.")),
                   "Label1");
    Label1->setStyleSheet(QStringLiteral("color: #c00000;"));

    Frame1 = named(new QGroupBox, "Frame1");
    Label2 = boldRight(named(new QLabel(tr("Current Computer System Time:")), "Label2"));
    txtCurTime = readOnlyBold(named(new QLineEdit, "txtCurTime"), generalDateTime(Clock::now()));
    Label3 = boldRight(named(new QLabel(tr("Time Zone Setting:")), "Label3"));
    txtTimeZone = readOnlyBold(named(new QLineEdit, "txtTimeZone"), TimeZoneName());
    // The grid is installed on the frame, so the widgets added to it become the frame's children
    // and are deleted with it.
    auto *rows = new QGridLayout(Frame1);
    rows->addWidget(Label2, 0, 0);
    rows->addWidget(txtCurTime, 0, 1);
    rows->addWidget(Label3, 1, 0);
    rows->addWidget(txtTimeZone, 1, 1);
    // Gives the spare width to the value fields and leaves the captions at their natural width.
    rows->setColumnStretch(1, 1);

    // The member's desktop is a Linux one: its own settings window, not
    // another system's Start menu, sets the clock and the zone.
    Label4 = named(new QLabel(tr("If either of the two is not correct, please open the settings "
                                 "of your desktop (for example Settings -> Date & Time, or System "
                                 "Settings -> Date & Time), and change the Time or Time Zone "
                                 "information to the correct ones.\n"
                                 "If they are correct, just click 'OK' to exit this form.")),
                   "Label4");
    Label4->setWordWrap(true);

    cmdOK = named(new QPushButton(tr("&OK")), "cmdOK");
    // Enter presses OK.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    // Equal stretches on both sides keep the button centred.
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(Label1);
    layout->addWidget(Frame1);
    layout->addWidget(Label4);
    layout->addLayout(buttons);

    setFixedWidth(560);
    // Must come after all rows are added: the height is taken from the layout's hint, so that
    // longer translated texts make a taller dialog.
    setFixedHeight(sizeHint().height());
}

} // namespace vanto
