/*
 * Decides a login by walking the Groups rows and comparing typed text with stored numbers; the
 * walk ends at the first User_ID match.
 */
#include "LoginCheck.h"

#include "database/NullReaders.h"
#include "database/Recordset.h"

namespace vanto {

bool LoginTextMatches(const QString &typed, const QVariant &stored)
{
    return typed.toUpper() == QString::number(NullToInt(stored, 0)).toUpper();
}

LoginResult CheckLogin(Recordset &groups, const QString &typedId, const QString &typedPassword)
{
    LoginResult result;
    for (groups.moveFirst(); !groups.isEOF(); groups.moveNext()) {
        if (!LoginTextMatches(typedId, groups.value(QStringLiteral("User_ID"))))
            continue;
        if (LoginTextMatches(typedPassword, groups.value(QStringLiteral("Password")))) {
            result.outcome = LoginResult::Succeeded;
            result.groupId = NullToInt(groups.value(QStringLiteral("Group_Id")), 0);
        } else {
            result.outcome = LoginResult::WrongPassword;
        }
        // A later row with the same User_ID is not tried, even if its password would fit.
        return result;
    }
    // No row matched, or there were none.
    return result;
}

} // namespace vanto
