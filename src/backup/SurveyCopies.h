#pragma once

#include "OnlineCopy.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace vanto {

class Connection;

// The copies of the open survey file kept in backups/ beside it: one after
// each login, stepped from the event loop so the windows stay responsive,
// and one when the program ends, if a household logged in. After each copy
// the older ones are thinned out (CopiesToKeep). A copy that cannot be
// written is logged in log.txt each time and told to the household once;
// the program goes on.
class SurveyCopies : public QObject
{
    Q_OBJECT

public:
    // Measured in bench/backup on a 50 MB survey file: a step of this many
    // pages (1 MB) takes about 2 ms, at worst about 10 ms on a busy machine,
    // too short for a person to notice between two events.
    static constexpr int DefaultPagesPerStep = 256;

    SurveyCopies(Connection &db, const QString &surveyPath, QObject *parent = nullptr);
    ~SurveyCopies() override;

    // Starts a copy in the background of the event loop; a copy already
    // under way goes on instead (it takes in the changes as they are made).
    void startCopy();
    // At the end of the program: finishes the copy under way at once, or
    // takes a whole one, when a household logged in during the run; nothing
    // otherwise, so starting and cancelling the login does not push older
    // copies out.
    void finishAtExit();

    bool isCopying() const { return m_copy != nullptr; }
    void setPagesPerStep(int pages) { m_pagesPerStep = pages; }

signals:
    // A copy was written (path) or could not be (empty path).
    void copyFinished(const QString &path);

private:
    bool begin();
    void stepOnce();
    void settle(OnlineCopy::State state);
    void completed();
    void failed(const QString &why);
    void thinOut();

    Connection &m_db;
    QString m_surveyPath;
    std::unique_ptr<OnlineCopy> m_copy;
    QTimer m_timer;
    int m_pagesPerStep = DefaultPagesPerStep;
    bool m_loggedIn = false;
    bool m_told = false;
};

} // namespace vanto
