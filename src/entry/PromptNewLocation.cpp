/*
 * Leads a member through adding a place: it asks for a name, then has frmDialogLocation create the
 * place and take its details. It also rebinds the interview's frequent-place grids, and a flag
 * shared by both jobs lets a cancelled prompt suppress the next rebind.
 */
#include "PromptNewLocation.h"

#include "EntryHooks.h"
#include "frmDialogLocation.h"

#include "database/DEVanto.h"
#include "util/Prompter.h"
#include "windowkit/ModalRunner.h"

#include <QCoreApplication>
#include <QLabel>

namespace vanto {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct PromptNewLocationTexts
{
    Q_DECLARE_TR_FUNCTIONS(PromptNewLocation)
};

bool skipRebind = false;

} // namespace

// Returns a reference, so a caller can change the flag as well as read it.
bool &SkipLocationGridRebind()
{
    return skipRebind;
}

void RebindFrequentLocationGrids()
{
    // The flag works once: the skipped call clears it, and the one after rebinds normally.
    if (skipRebind) {
        skipRebind = false;
        return;
    }
    Recordset &view = DEVanto::instance().command(QStringLiteral("ViewGrpLocDesc"));
    if (view.isOpen())
        view.requery();
    BindFrequentLocationGrids();
}

qint32 PromptNewLocation()
{
    // Clears a skip left over from an earlier prompt that no rebind has used up.
    skipRebind = false;
    const QString name =
        inputBox(PromptNewLocationTexts::tr("Please enter a name for the new location:") +
                     QStringLiteral("\r\n") +
                     PromptNewLocationTexts::tr(
                         "(for example: Grandma's house, or the bakery near Dad's work)") +
                     QStringLiteral("\r\n") +
                     PromptNewLocationTexts::tr(
                         "Be sure to be specific enough so you will recognize the location later."),
                 PromptNewLocationTexts::tr("Add a location not in the list"))
            .trimmed();
    if (name.isEmpty()) {
        msgBox(PromptNewLocationTexts::tr(
                   "You did not specify a title for this location. If you do wish to add a "
                   "location") +
                   PromptNewLocationTexts::tr(" , please try [Add a Location...] again."),
               MsgButtons::Ok, MsgIcon::Warning, PromptNewLocationTexts::tr("Operation Canceled"));
        // The rebind has to come before the flag is set. The other way round, this call would use
        // up the skip and leave the grids as they were.
        RebindFrequentLocationGrids();
        skipRebind = true;
        return -1;
    }
    frmDialogLocation dialog;
    dialog.lbl_LocName2->setText(name);
    if (!dialog.AddLocation(name))
        return -1;
    const bool kept = ShowModal(dialog) == QDialog::Accepted;
    // Requeried whether or not the place was kept, since the dialog may have changed the
    // household's frequent places either way.
    Recordset &frequent = DEVanto::instance().command(QStringLiteral("Groups_Locations"));
    if (frequent.isOpen())
        frequent.requery();
    return kept ? dialog.SelectedLocId : -1;
}

} // namespace vanto
