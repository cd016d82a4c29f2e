/*
 * Lets a member describe a place that has just been added. AddLocation creates the database row
 * first and fills the boxes from it, so the rest of the dialog edits a row that already exists.
 * Picking one of three options shows its frame; the text boxes and the map point are then gathered
 * into one LocationDetails, which OK stores and checks. Every way of cancelling passes through one
 * question and, on Yes, removes the row again. SelectedLocId links these steps: below zero there
 * is no row to write or discard.
 */
#include "frmDialogLocation.h"

#include "EntryHooks.h"

#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/WidgetNames.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vanto {

namespace {

// The 255-character limit holds for text set by loadDetails as well as for typing. The box has no
// parent yet; it gets one when a layout takes it in.
QLineEdit *textBox(const char *name)
{
    auto *t = named(new QLineEdit, name);
    t->setMaxLength(255);
    return t;
}

QLabel *note(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    setTextColor(l, labelBlue());
    return l;
}

} // namespace

frmDialogLocation::frmDialogLocation(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDialogLocation"));
    setHelpTopic(this, 850);
    setWindowTitle(tr("Locations"));

    LabelHowMuch =
        named(new QLabel(tr("How much do you know about the location of ")), "LabelHowMuch");
    lbl_LocName2 = named(new QLabel, "lbl_LocName2");
    setBold(LabelHowMuch);
    setBold(lbl_LocName2);
    setTextColor(lbl_LocName2, labelBlue());
    LabelSelectFirst =
        named(new QLabel(tr("Please select one of the following first.")), "LabelSelectFirst");

    PictureLocationChoices = named(new QFrame, "PictureLocationChoices");
    PictureLocationChoices->setFrameShape(QFrame::StyledPanel);
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up in the loop below, when
    // the dialog is built.
    const char *options[] = {QT_TR_NOOP("I know the complete address"),
                             QT_TR_NOOP("I only know the location approximately"),
                             QT_TR_NOOP("I can point it out on a map")};
    // The button ids 0 to 2 are also the indexes of OptionLocation and FrameLocation and the
    // numbers choice() casts to LocationKnowledge. A new or moved option must keep all of these in
    // the same order.
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton(tr(options[i]));
        o->setObjectName(QStringLiteral("OptionLocation%1").arg(i));
        group->addButton(o, i);
        OptionLocation.append(o);
    }
    // idClicked comes from a click by the user. Code that checks a button with setChecked must
    // call showFrame itself to bring up the frame.
    connect(group, &QButtonGroup::idClicked, this, &frmDialogLocation::showFrame);
    LabelOtherCity = named(note(tr("If the location is in a city other than the above, select "
                                   "this option and enter just the city name")),
                           "LabelOtherCity");
    LabelMapCities =
        named(note(tr("For cities of Halden, Elmridge, and Marisport only")), "LabelMapCities");
    auto *choices = new QVBoxLayout(PictureLocationChoices);
    choices->addWidget(OptionLocation[0]);
    choices->addWidget(OptionLocation[1]);
    choices->addWidget(LabelOtherCity);
    choices->addWidget(OptionLocation[2]);
    choices->addWidget(LabelMapCities);
    for (QLabel *l : {LabelOtherCity, LabelMapCities})
        l->setContentsMargins(22, 0, 0, 4);

    const char *frames[] = {QT_TR_NOOP("Address"), QT_TR_NOOP("Approximate Location "),
                            QT_TR_NOOP("Map")};
    for (int i = 0; i < 3; ++i) {
        auto *f = new QGroupBox(tr(frames[i]));
        f->setObjectName(QStringLiteral("FrameLocation%1").arg(i));
        // Hidden explicitly, so a frame stays hidden when the dialog is shown, until showFrame
        // reveals it.
        f->setVisible(false);
        FrameLocation.append(f);
    }

    Text15 = textBox("Text15");
    Text14 = {textBox("Text14_0"), textBox("Text14_1")};
    Text13 = textBox("Text13");
    Text16 = textBox("Text16");
    Text10 = textBox("Text10");
    Text17 = textBox("Text17");
    Text9 = textBox("Text9");
    // Both city boxes edit the same column.
    for (int i = 0; i < 2; ++i) {
        // 1 - i names the opposite box: 1 for box 0 and 0 for box 1. Typing in box 0 sets box 1,
        // whose own signal then finds box 0 already equal, so the exchange ends there.
        QLineEdit *other = Text14[1 - i];
        connect(Text14[i], &QLineEdit::textChanged, other, [other](const QString &t) {
            if (other->text() != t)
                other->setText(t);
        });
    }

    auto *address = new QVBoxLayout(FrameLocation[0]);
    address->addWidget(new QLabel(tr("Click within each text box and type in the address.")));
    auto *addressForm = new QFormLayout;
    addressForm->addRow(tr("Street Address"), Text15);
    addressForm->addRow(tr("City"), Text14[0]);
    addressForm->addRow(tr("State"), Text13);
    addressForm->addRow(tr("Zip"), Text16);
    address->addLayout(addressForm);

    auto *approx = new QVBoxLayout(FrameLocation[1]);
    approx->addWidget(new QLabel(tr("Please answer the following (as many as possible):")));
    approx->addWidget(new QLabel(tr("1.  In city of")));
    approx->addWidget(Text14[1]);
    approx->addWidget(new QLabel(tr("2.  Near the corner of the following streets")));
    auto *corner = new QHBoxLayout;
    corner->addWidget(Text10, 1);
    corner->addWidget(new QLabel(tr("and")));
    corner->addWidget(Text17, 1);
    approx->addLayout(corner);
    approx->addWidget(new QLabel(tr("3.  The closest landmark location is:")));
    approx->addWidget(Text9);

    CommandMap = named(new QPushButton(tr("Go To Map")), "CommandMap");
    // Push buttons in a dialog are auto-default unless told otherwise and would take over Enter
    // when focused. Turning this off here and on Cancel and Help leaves OK as the default button.
    CommandMap->setAutoDefault(false);
    connect(CommandMap, &QPushButton::clicked, this, &frmDialogLocation::CommandMap_Click);
    auto *map = new QVBoxLayout(FrameLocation[2]);
    map->addWidget(new QLabel(tr("Click on the [Go To Map] to point out locations on the map.")));
    map->addWidget(CommandMap, 0, Qt::AlignLeft);

    lbl_ClickOKafterNumber = named(new QLabel, "lbl_ClickOKafterNumber");
    lbl_ClickOKafterNumber->setWordWrap(true);
    setTextColor(lbl_ClickOKafterNumber, darkRed());
    lbl_ClickOKafterNumber->setVisible(false);

    CommandOK = named(new QPushButton(tr("OK")), "CommandOK");
    CommandOK->setDefault(true);
    CommandCancl_Loc = named(new QPushButton(tr("Cancel")), "CommandCancl_Loc");
    CommandCancl_Loc->setAutoDefault(false);
    CommandHelp_Locations = named(new QPushButton(tr("Help")), "CommandHelp_Locations");
    CommandHelp_Locations->setAutoDefault(false);
    connect(CommandOK, &QPushButton::clicked, this, &frmDialogLocation::CommandOK_Click);
    connect(CommandCancl_Loc, &QPushButton::clicked, this,
            &frmDialogLocation::CommandCancl_Loc_Click);
    connect(CommandHelp_Locations, &QPushButton::clicked, this, [] { ShowHelpTopic(850); });

    auto *title = new QHBoxLayout;
    title->setSpacing(0);
    title->addWidget(LabelHowMuch);
    title->addWidget(lbl_LocName2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancl_Loc);
    buttons->addWidget(CommandHelp_Locations);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    // The extra space below the choices is worked out from this value: 10 - 8 adds 2 pixels, and a
    // spacing of 10 or more adds none.
    layout->setSpacing(8);
    layout->addLayout(title);
    layout->addWidget(LabelSelectFirst);
    layout->addWidget(PictureLocationChoices);
    // The frames sit at the left, 150 twips (10 pixels) below the choices.
    layout->addSpacing(10 - layout->spacing() > 0 ? 10 - layout->spacing() : 0);
    for (QGroupBox *f : FrameLocation)
        layout->addWidget(f);
    layout->addWidget(lbl_ClickOKafterNumber);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // The size stays the same whichever frame is visible; the stretch above the buttons takes up
    // the difference. A taller frame has to fit within these 560 pixels.
    setFixedSize(520, 560);
}

// Must run before the dialog is shown, since the messages, the map and Cancel rely on the name and
// id set here. On failure it returns before SelectedLocId and m_description change, though the
// heading already shows the new name.
bool frmDialogLocation::AddLocation(const QString &name)
{
    lbl_LocName2->setText(name);
    const qint32 id =
        CreateHouseholdLocation(DEVanto::instance(), household().CurrentGroupId, name);
    if (id < 0)
        return false;
    SelectedLocId = id;
    m_description = name;
    // The new row is the Locations rows' current one while it is edited.
    Recordset &locations = DEVanto::instance().command(QStringLiteral("Locations"));
    // A closed or empty record set is left alone. Otherwise moveFirst makes the search independent
    // of the row that was current before; for id 57 the condition reads "Location_ID = 57".
    if (locations.isOpen() && locations.recordCount() > 0) {
        locations.moveFirst();
        locations.find(QStringLiteral("Location_ID = ") + QString::number(id));
    }
    loadDetails();
    return true;
}

// Takes the index of the checked button as the enum value, so with the second option checked it
// returns LocationKnowledge(1). This relies on the enum numbering its values in the order of the
// options.
LocationKnowledge frmDialogLocation::choice() const
{
    for (int i = 0; i < OptionLocation.size(); ++i) {
        if (OptionLocation[i]->isChecked())
            return LocationKnowledge(i);
    }
    return LocationKnowledge::None;
}

// Shows one frame and hides the others: index 2 leaves just the map frame. An index outside the
// list would hide all three. Hidden boxes keep their text.
void frmDialogLocation::showFrame(int index)
{
    for (int i = 0; i < FrameLocation.size(); ++i)
        FrameLocation[i]->setVisible(i == index);
}

// Fills the boxes and the map point from the stored row; pendingDetails is its mirror image. A new
// field has to be added to both, or OK would write the row without it.
void frmDialogLocation::loadDetails()
{
    const LocationDetails d = ReadLocationDetails(DEVanto::instance(), SelectedLocId);
    Text15->setText(d.street);
    Text14[0]->setText(d.city);
    Text14[1]->setText(d.city);
    Text13->setText(d.state);
    Text16->setText(d.zip);
    Text10->setText(d.crossStreet1);
    Text17->setText(d.crossStreet2);
    Text9->setText(d.landmark);
    m_longitude = d.longitude;
    m_latitude = d.latitude;
}

// Collects the fields of all three frames, whichever option is chosen. Reading Text14[0] is enough
// for the city because the two city boxes follow each other.
LocationDetails frmDialogLocation::pendingDetails() const
{
    LocationDetails d;
    d.street = Text15->text();
    d.city = Text14[0]->text();
    d.state = Text13->text();
    d.zip = Text16->text();
    d.crossStreet1 = Text10->text();
    d.crossStreet2 = Text17->text();
    d.landmark = Text9->text();
    d.longitude = m_longitude;
    d.latitude = m_latitude;
    return d;
}

// Changes just the members and the message; the point reaches the database when OK stores the
// pending details.
void frmDialogLocation::CommandMap_Click()
{
    const MapPick pick = PickOnMap(tr("Indicate the location of ") + m_description);
    if (pick.Aborted) {
        // An aborted map leaves a point found earlier as it was.
        lbl_ClickOKafterNumber->setText(
            tr("Map is aborted !  We don't know where ") + m_description + tr(" is yet.") +
            QLatin1Char('\n') +
            tr("Please select 'I only know the location approximately' to "
               "enter where ") +
            m_description + tr(" is."));
    } else {
        m_longitude = pick.Longitude;
        m_latitude = pick.Latitude;
        lbl_ClickOKafterNumber->setText(tr("The Location of ") + m_description +
                                        tr(" is recorded. Please click OK."));
    }
    lbl_ClickOKafterNumber->setVisible(true);
}

void frmDialogLocation::CommandOK_Click()
{
    // Clears the message of an earlier map visit, so it does not remain on screen if OK is
    // refused.
    lbl_ClickOKafterNumber->setVisible(false);
    const LocationDetails d = pendingDetails();
    // Storing comes before the check, so a refused OK has already written what was typed. The
    // dialog stays open, and the next OK writes the fields again.
    if (SelectedLocId >= 0)
        StoreLocationDetails(DEVanto::instance(), SelectedLocId, d);
    // An empty text means the details are enough for the chosen option. Anything else is the
    // message to show, and it keeps the dialog open.
    const QString refusal = LocationDetailsRefusal(choice(), d);
    if (!refusal.isEmpty()) {
        msgBox(refusal, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    accept();
}

// QDialog calls this for Esc and the close button, so they get the same question and clean-up as
// Cancel.
void frmDialogLocation::reject()
{
    CommandCancl_Loc_Click();
}

void frmDialogLocation::CommandCancl_Loc_Click()
{
    // Any answer but Yes returns before anything is changed, and the dialog stays open.
    if (msgBox(tr("If you cancel now, ") + m_description +
                   tr(" will not be recorded. Are you sure you want to cancel? "),
               MsgButtons::YesNo, MsgIcon::Question, tr("Cancel?")) != MsgAnswer::Yes)
        return;
    if (SelectedLocId >= 0)
        DiscardHouseholdLocation(DEVanto::instance(), household().CurrentGroupId, SelectedLocId);
    // Reset before closing, so a caller reading SelectedLocId after a cancel does not get the id
    // of the discarded row.
    SelectedLocId = -1;
    // Calls the base class by name; a plain reject() would come back to this method and ask again
    // without end.
    QDialog::reject();
}

} // namespace vanto
