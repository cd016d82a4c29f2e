#pragma once

#include <QByteArray>
#include <QString>

namespace vanto::admin {

// The password of a household's archive made from the survey key the staff
// keep: HMAC-SHA256 of the group id (its decimal digits), the first 120 bits
// in lower-case Crockford base 32, in groups of four joined by '-'
// ("7k2m-..."), so that it can be read out and typed. Without the survey
// key, one household's password tells nothing of another's.
QString householdArchivePassword(const QByteArray &surveyKey, int groupId);

// How the back office finds each archive's password: one password shared by
// every household, or each household's own from the survey key.
class ArchivePasswords
{
public:
    // The shared password (what surveys before survey keys use).
    ArchivePasswords(QString sharedPassword) : m_shared(std::move(sharedPassword)) {}
    static ArchivePasswords fromSurveyKey(QByteArray surveyKey);

    QString passwordFor(int groupId) const;

private:
    ArchivePasswords() = default;
    QString m_shared;
    QByteArray m_surveyKey;
};

// The survey key: the file's first line without its line end. Throws
// AdminError when the file cannot be read or the key is shorter than 16
// characters; the message never holds the key.
QByteArray readSurveyKeyFile(const QString &path);

// The household an archive's name says it holds ("Grp_<group>_<day>.zip",
// as the household program names it); 0 when the name is not of that form.
int groupInArchiveName(const QString &fileName);

} // namespace vanto::admin
