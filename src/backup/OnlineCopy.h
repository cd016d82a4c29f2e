#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_backup;

namespace vanto {

class Connection;

// A consistent copy of an open database into a new file, through SQLite's
// online backup on the program's own connection (the survey file is held
// exclusively, so no second connection could read it). Taken a few pages at
// a time, so the window stays responsive between steps; a change the
// program makes in between reaches the copy as well, so the finished copy
// is the database as it stands at the last step.
class OnlineCopy
{
public:
    enum class State
    {
        Running,
        Done,
        Failed
    };

    // Starts the copy of source into target (made anew, replaced if there).
    OnlineCopy(Connection &source, const QString &target);
    ~OnlineCopy(); // an unfinished copy is abandoned and its file removed
    OnlineCopy(const OnlineCopy &) = delete;
    OnlineCopy &operator=(const OnlineCopy &) = delete;

    // Copies up to pages more pages (all that are left when negative). A
    // source busy in a change of its own is tried again at the next step.
    State step(int pages);
    State state() const { return m_state; }
    // Whether the last step found the source in the middle of a change of
    // its own and copied nothing.
    bool waited() const { return m_waited; }
    // Why it failed, in SQLite's words (for the log).
    QString error() const { return m_error; }
    QString target() const { return m_target; }
    int pagesLeft() const;
    int pageCount() const;

private:
    void fail(const QString &why);
    void finish();

    QString m_target;
    sqlite3 *m_dest = nullptr;
    sqlite3_backup *m_backup = nullptr;
    State m_state = State::Running;
    bool m_waited = false;
    QString m_error;
};

} // namespace vanto
