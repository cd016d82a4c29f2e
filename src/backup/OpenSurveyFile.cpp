/*
 * Opens the survey file in two halves joined by an exception_ptr: AttemptToOpen catches whatever
 * opening throws, and FinishOpening rethrows it to choose by type between a plain message and the
 * offer of a copy. For a damaged file the latest good copy is looked up, and after a Yes it is put
 * in place and the file is opened a second time. Message boxes belong to the second half alone,
 * which lets the first run on another thread.
 */
#include "OpenSurveyFile.h"

#include "RestoreCopy.h"
#include "SurveyFileCheck.h"
#include "WritableCheck.h"
#include "database/DEVanto.h"
#include "database/DatabaseDamagedError.h"
#include "util/LogFile.h"
#include "util/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <exception>

namespace vanto {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct OpenSurveyFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(OpenSurveyFile)
};

QString paragraphs(const QStringList &parts)
{
    return parts.join(QStringLiteral("\r\n\r\n"));
}

// Told, and answered: whether the copy is now in place.
bool offerCopy(const DatabaseDamagedError &damage)
{
    const QString path = damage.path();
    const std::optional<SurveyCopy> copy = LatestGoodCopy(path);
    if (!copy) {
        msgBox(paragraphs({damage.message(),
                           OpenSurveyFileTexts::tr(
                               "There is no good copy of it on this computer. Please leave the "
                               "file as it is and call the survey staff: they can often still "
                               "recover the entries.")}),
               MsgButtons::Ok, MsgIcon::Critical, OpenSurveyFileTexts::tr("Damaged Survey File"));
        return false;
    }
    const QLocale locale;
    // The time shown is the one in the copy's file name, not the file's modification date.
    const QString when = OpenSurveyFileTexts::tr("%1 at %2")
                             .arg(locale.toString(copy->taken.date(), QLocale::LongFormat),
                                  locale.toString(copy->taken.time(), QLocale::ShortFormat));
    const MsgAnswer answer = msgBox(
        paragraphs(
            {damage.message(),
             OpenSurveyFileTexts::tr(
                 "Vanto keeps copies of the file. It can go back to the latest good "
                 "copy, made on %1. Whatever was entered after that is not in the "
                 "copy and must be entered again.")
                 .arg(when),
             OpenSurveyFileTexts::tr("The damaged file is kept beside it for the survey staff."),
             OpenSurveyFileTexts::tr("Go back to that copy now?")}),
        MsgButtons::YesNo, MsgIcon::Warning, OpenSurveyFileTexts::tr("Damaged Survey File"));
    // The survey file is untouched up to here; any answer but Yes leaves it so, and FinishOpening
    // returns false.
    if (answer != MsgAnswer::Yes) {
        AppendToLog(path,
                    QStringLiteral("Going back to the copy %1 was declined.").arg(copy->path));
        return false;
    }
    // The copy is checked again in there, so one that went bad while the question stood open is
    // refused.
    const RestoreResult result = RestoreFromCopy(copy->path, path);
    if (!result.ok) {
        AppendToLog(path, result.error);
        msgBox(OpenSurveyFileTexts::tr(
                   "Vanto could not put the copy in place, and has changed nothing. Please call "
                   "the survey staff."),
               MsgButtons::Ok, MsgIcon::Critical, OpenSurveyFileTexts::tr("Damaged Survey File"));
        return false;
    }
    AppendToLog(path, QStringLiteral("Went back to the copy %1; the damaged file is kept as %2.")
                          .arg(copy->path, result.keptAs));
    return true;
}

} // namespace

std::exception_ptr AttemptToOpen(DEVanto &db)
{
    try {
        db.openConnection();
        // A file that can be read but not kept is told now, before anyone
        // enters what could not be stored.
        if (const QString problem = SurveyWriteProblem(db.databasePath()); !problem.isEmpty()) {
            // Closed before the throw, so a refused file does not stay open behind the message.
            db.closeConnection();
            throw DatabaseOpenError(problem);
        }
        return {};
    } catch (...) {
        // Caught whatever its type, since an exception must not escape the function of a thread.
        // Types that FinishOpening does not handle leave it again at the rethrow.
        return std::current_exception();
    }
}

bool FinishOpening(DEVanto &db, const std::exception_ptr &failure)
{
    // An empty pointer means that the first attempt succeeded and the connection is still open.
    if (!failure)
        return true;
    try {
        std::rethrow_exception(failure);
    } catch (const DatabaseDamagedError &e) {
        AppendToLog(e.path(), QStringLiteral("The survey file is damaged: %1").arg(e.problem()));
        if (!offerCopy(e))
            return false;
    } catch (const DatabaseOpenError &e) {
        msgBox(e.message(), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    // Reached only with a copy newly in place. Another open error is told and ends the matter, so
    // there is no loop through the copies.
    try {
        db.openConnection();
        return true;
    } catch (const DatabaseOpenError &e) {
        msgBox(e.message(), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
}

bool OpenSurveyFile(DEVanto &db)
{
    return FinishOpening(db, AttemptToOpen(db));
}

} // namespace vanto
