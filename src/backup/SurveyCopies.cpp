#include "SurveyCopies.h"

#include "CopyNames.h"
#include "CopyRotation.h"
#include "OnlineCopy.h"
#include "util/Clock.h"
#include "util/LogFile.h"
#include "util/OwnerOnly.h"
#include "util/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vanto {

namespace {

const QString PartSuffix = QStringLiteral(".part");
constexpr int WaitForChangeMs = 250;

} // namespace

SurveyCopies::SurveyCopies(Connection &db, const QString &surveyPath, QObject *parent)
    : QObject(parent), m_db(db), m_surveyPath(surveyPath)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &SurveyCopies::stepOnce);
}

SurveyCopies::~SurveyCopies() = default;

void SurveyCopies::startCopy()
{
    m_loggedIn = true;
    if (m_copy || !begin())
        return;
    m_timer.start();
}

void SurveyCopies::finishAtExit()
{
    m_timer.stop();
    if (!m_copy) {
        if (!m_loggedIn || !begin())
            return;
    }
    settle(m_copy->step(-1));
    if (m_copy) // the source is still busy with a change: a fault by now
        failed(QStringLiteral("the survey file was still in use at the end"));
}

bool SurveyCopies::begin()
{
    const QString folder = CopiesFolder(m_surveyPath);
    // Each copy holds the whole household: the folder is the owner's alone,
    // also when an earlier version made it readable to others.
    if (!makeOwnerOnlyFolder(folder)) {
        failed(QStringLiteral("the folder %1 cannot be made").arg(folder));
        return false;
    }
    // Leftovers of a copy cut short by a crash or a power failure.
    const QString pattern = QFileInfo(m_surveyPath).completeBaseName() + QStringLiteral("-*.") +
                            QFileInfo(m_surveyPath).suffix() + PartSuffix;
    for (const QFileInfo &f : QDir(folder).entryInfoList({pattern}, QDir::Files))
        QFile::remove(f.absoluteFilePath());

    const QString part =
        QDir(folder).filePath(CopyFileName(m_surveyPath, Clock::now()) + PartSuffix);
    m_copy = std::make_unique<OnlineCopy>(m_db, part);
    m_timer.setInterval(0);
    if (m_copy->state() == OnlineCopy::State::Failed) {
        failed(m_copy->error());
        return false;
    }
    return true;
}

void SurveyCopies::stepOnce()
{
    if (!m_copy) {
        m_timer.stop();
        return;
    }
    settle(m_copy->step(m_pagesPerStep));
}

void SurveyCopies::settle(OnlineCopy::State state)
{
    switch (state) {
    case OnlineCopy::State::Running:
        // A change under way (a window's save waiting on a question) holds
        // the copy; look again now and then instead of spinning.
        m_timer.setInterval(m_copy->waited() ? WaitForChangeMs : 0);
        return;
    case OnlineCopy::State::Done:
        completed();
        return;
    case OnlineCopy::State::Failed:
        failed(m_copy->error());
        return;
    }
}

void SurveyCopies::completed()
{
    m_timer.stop();
    // Named when it is whole: it holds the file as it stood at its last step.
    const QString part = m_copy->target();
    const QString path =
        QFileInfo(part).absoluteDir().filePath(CopyFileName(m_surveyPath, Clock::now()));
    QFile::remove(path);
    const bool renamed = QFile::rename(part, path);
    m_copy.reset();
    if (!renamed) {
        QFile::remove(part);
        failed(QStringLiteral("the copy could not be named %1").arg(path));
        return;
    }
    thinOut();
    emit copyFinished(path);
}

void SurveyCopies::failed(const QString &why)
{
    m_timer.stop();
    m_copy.reset();
    AppendToLog(m_surveyPath, QStringLiteral("No copy of the survey file was written to %1: %2")
                                  .arg(QDir::toNativeSeparators(CopiesFolder(m_surveyPath)), why));
    if (!m_told) {
        m_told = true;
        msgBox(tr("Vanto could not keep a copy of your entries in the folder %1. Your entries "
                  "themselves are saved as always, and you can go on.\r\n\r\nThe computer's "
                  "disk may be full. Please tell the survey staff when you next speak to them.")
                   .arg(QDir::toNativeSeparators(CopiesFolder(m_surveyPath))),
               MsgButtons::Ok, MsgIcon::Warning, tr("Copy Not Written"));
    }
    emit copyFinished(QString());
}

void SurveyCopies::thinOut()
{
    const QList<SurveyCopy> copies = ListCopies(m_surveyPath);
    QList<QDateTime> taken;
    for (const SurveyCopy &c : copies)
        taken.append(c.taken);
    const QList<QDateTime> kept = CopiesToKeep(taken);
    for (const SurveyCopy &c : copies) {
        if (!kept.contains(c.taken) && !QFile::remove(c.path))
            AppendToLog(m_surveyPath,
                        QStringLiteral("The old copy %1 could not be removed.").arg(c.path));
    }
}

} // namespace vanto
