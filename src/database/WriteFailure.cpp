/*
 * Turns a failed write into text for the user by reducing the exception to its primary SQLite code
 * and sorting that into full disk, unwritable file or other error.
 */
#include "WriteFailure.h"

#include "Sqlite.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace vanto {

namespace {

struct WriteFailureTexts
{
    Q_DECLARE_TR_FUNCTIONS(WriteFailure)
};

int primaryCode(const std::exception &e)
{
    const auto *sqlite = dynamic_cast<const SqliteError *>(&e);
    // The low byte is the primary code: 778, a failed write, becomes 10, SQLITE_IOERR. Other
    // exceptions give -1, which matches no case.
    return sqlite ? sqlite->code() & 0xff : -1;
}

} // namespace

bool IsWriteFailure(const std::exception &e)
{
    switch (primaryCode(e)) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
        return true;
    default:
        return false;
    }
}

QString WriteFailureText(const std::exception &e)
{
    const QString kept = WriteFailureTexts::tr(
        "Everything stored before is kept. Please close Vanto and call the survey staff.");
    // Tested first because IsWriteFailure() is true for a full disk as well.
    if (primaryCode(e) == SQLITE_FULL)
        return WriteFailureTexts::tr("The computer's disk is full.") + QStringLiteral("\r\n\r\n") +
               kept;
    if (IsWriteFailure(e))
        return WriteFailureTexts::tr(
                   "Vanto may no longer write the survey file or the folder that holds it.") +
               QStringLiteral("\r\n\r\n") + kept;
    return QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + kept;
}

} // namespace vanto
