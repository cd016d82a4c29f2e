#pragma once

#include "database/Sqlite.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// The receiving side's view of an archive: 7-Zip, and the database inside
// opened with SQLite.
struct SevenZip
{
    int exitCode = -1;
    QByteArray out;

    // Runs 7z with stdin closed, so a missing password is a refusal, not a
    // prompt.
    static SevenZip run(const QStringList &args)
    {
        QProcess p;
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral("7z"), args);
        SevenZip r;
        if (!p.waitForFinished(120000))
            return r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput() + p.readAllStandardError();
        return r;
    }

    static SevenZip test(const QString &archive, const QString &password)
    {
        QStringList args{QStringLiteral("t"), archive};
        if (!password.isNull())
            args << QStringLiteral("-p") + password;
        return run(args);
    }

    // Extracts vanto.mdb into folder; true when 7-Zip reports success.
    static bool extract(const QString &archive, const QString &password, const QString &folder)
    {
        return run({QStringLiteral("e"), QStringLiteral("-y"), QStringLiteral("-o") + folder,
                    QStringLiteral("-p") + password, archive, QStringLiteral("vanto.mdb")})
                   .exitCode == 0;
    }
};

// One value of a query on a database file opened read-only.
inline QVariant scalarIn(const QString &file, const QString &sql)
{
    vanto::Connection c;
    c.open(file, vanto::Connection::Mode::ReadOnly);
    vanto::Statement st(c, sql);
    return st.step() ? st.raw(0) : QVariant();
}
