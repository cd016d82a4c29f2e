#include "OnlineCopy.h"

#include "database/Sqlite.h"
#include "util/OwnerOnly.h"

#include <QFile>
#include <sqlite3.h>

namespace vanto {

OnlineCopy::OnlineCopy(Connection &source, const QString &target) : m_target(target)
{
    QFile::remove(target);
    if (!source.isOpen()) {
        fail(QStringLiteral("the survey file is not open"));
        return;
    }
    // Made owner-only before SQLite writes a page of the household into it.
    if (!makeOwnerOnlyFile(target)) {
        fail(QStringLiteral("the file %1 cannot be made").arg(target));
        return;
    }
    const int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &m_dest,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        fail(QString::fromUtf8(m_dest ? sqlite3_errmsg(m_dest) : sqlite3_errstr(rc)));
        return;
    }
    // The copy is a new file under a temporary name until it is whole: it
    // needs no journal, and no sync of its own, since a copy cut short by
    // a power failure is found out by the check every copy passes before it
    // is offered, and the syncs of 50 MB would hold the window.
    sqlite3_exec(m_dest, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr,
                 nullptr);
    m_backup = sqlite3_backup_init(m_dest, "main", source.handle(), "main");
    if (!m_backup)
        fail(QString::fromUtf8(sqlite3_errmsg(m_dest)));
}

OnlineCopy::~OnlineCopy()
{
    if (m_backup)
        sqlite3_backup_finish(m_backup);
    if (m_dest)
        sqlite3_close(m_dest);
    if (m_state != State::Done)
        QFile::remove(m_target);
}

OnlineCopy::State OnlineCopy::step(int pages)
{
    if (m_state != State::Running)
        return m_state;
    const int rc = sqlite3_backup_step(m_backup, pages < 0 ? -1 : qMax(1, pages));
    m_waited = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
    switch (rc) {
    case SQLITE_OK:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        break;
    case SQLITE_DONE:
        finish();
        break;
    default:
        fail(QString::fromUtf8(sqlite3_errstr(rc)));
    }
    return m_state;
}

void OnlineCopy::finish()
{
    const int rc = sqlite3_backup_finish(m_backup);
    m_backup = nullptr;
    const int closed = sqlite3_close(m_dest);
    m_dest = nullptr;
    if (rc != SQLITE_OK || closed != SQLITE_OK) {
        fail(QString::fromUtf8(sqlite3_errstr(rc != SQLITE_OK ? rc : closed)));
        return;
    }
    m_state = State::Done;
}

void OnlineCopy::fail(const QString &why)
{
    m_state = State::Failed;
    m_error = why;
}

int OnlineCopy::pagesLeft() const
{
    return m_backup ? sqlite3_backup_remaining(m_backup) : 0;
}

int OnlineCopy::pageCount() const
{
    return m_backup ? sqlite3_backup_pagecount(m_backup) : 0;
}

} // namespace vanto
