#pragma once

#include "admin/backoffice/AnalysisStore.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// A file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline const QString ArchivePassword = QStringLiteral("Tr0ub4dor & \"3\"");

// A temporary folder with the demo survey file and helpers that make the
// archives households send (and broken ones).
class BackOfficeFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The demo survey file (households 101, 102, 103).
    QString demoFile() const { return m_demoFile; }
    // A copy of the demo file with only that household's rows.
    QString householdFile(int groupId, const QString &name = {});
    // Packs a survey file as Grp_<group>_<day>.zip (or name) with the password.
    QString archive(const QString &surveyFile, const QString &name,
                    const QString &password = ArchivePassword);
    // The same made by 7-Zip, another writer (AES-256, deflate); "" when 7z
    // failed.
    QString sevenZipArchive(const QString &surveyFile, const QString &name,
                            const QString &password = ArchivePassword);
    // The demo's three households, packed as their program sends them.
    QStringList demoArchives();
    // Runs SQL on a survey file.
    static void execOn(const QString &surveyFile, const QString &sql);

    QTemporaryDir m_dir;
    QString m_demoFile;
};

enum class StoreKindParam
{
    Sqlite,
    Postgres
};

// The same test against each store.
class StoreTest : public BackOfficeFixture, public ::testing::WithParamInterface<StoreKindParam>
{
protected:
    // A new empty store of the test's kind; its URL in storeUrl.
    std::unique_ptr<vanto::admin::AnalysisStore> newStore();
    QString storeUrl;
};

std::string storeKindName(const ::testing::TestParamInfo<StoreKindParam> &info);

inline void PrintTo(StoreKindParam kind, std::ostream *os)
{
    *os << (kind == StoreKindParam::Sqlite ? "SQLite" : "PostgreSQL");
}
