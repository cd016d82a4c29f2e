#pragma once

#include <QString>
#include <QVariant>

namespace vanto {

class Recordset;

// How a typed Group Id and password fared against the Groups rows.
struct LoginResult
{
    enum Outcome
    {
        Succeeded,
        WrongPassword,
        UnknownUser
    };
    Outcome outcome = UnknownUser;
    // Group_Id of the matched row (0 when Null); only for Succeeded.
    qint16 groupId = 0;
};

// Ids and passwords are numbers compared as decimal text: the typed text,
// upper-cased, must equal the stored number (Null read as 0) written out.
// So "0042" never matches 42, nor does " 42", while "0" matches a Null.
bool LoginTextMatches(const QString &typed, const QVariant &stored);

// Scans the rows from the first; only the first row whose User_ID matches is
// compared for the password. The matched row is left current.
LoginResult CheckLogin(Recordset &groups, const QString &typedId, const QString &typedPassword);

} // namespace vanto
