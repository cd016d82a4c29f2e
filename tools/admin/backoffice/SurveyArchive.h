#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace vanto::admin {

// Why an archive was not loaded, in words for the survey staff.
class ArchiveRejected : public std::runtime_error
{
public:
    explicit ArchiveRejected(const QString &reason) : std::runtime_error(reason.toStdString()) {}
    QString reason() const { return QString::fromStdString(what()); }
};

inline const QString ArchiveDatabaseName = QStringLiteral("vanto.mdb");

// Packs a survey database into an archive the way the household program
// sends it: one entry vanto.mdb, deflated, AES-256 with the password.
// Replaces an existing archive. Throws AdminError.
void packSurveyArchive(const QString &databasePath, const QString &archivePath,
                       const QString &password);

// Writes the archive's vanto.mdb to targetPath. Throws ArchiveRejected when
// the file is no zip archive, holds no vanto.mdb, is not encrypted, the
// password is wrong or the entry is damaged.
void extractSurveyDatabase(const QString &archivePath, const QString &password,
                           const QString &targetPath);
// The same, into memory.
QByteArray extractSurveyImage(const QString &archivePath, const QString &password);

// The sizes of the archive's vanto.mdb in the archive's directory: as stored
// and as a file (unpacking refuses an entry larger than it says). Zeros when
// the archive cannot be read; unpacking it then fails at once.
struct SurveyEntrySizes
{
    qint64 stored = 0;
    qint64 file = 0;
};
SurveyEntrySizes surveyEntrySizes(const QString &archivePath);

} // namespace vanto::admin
