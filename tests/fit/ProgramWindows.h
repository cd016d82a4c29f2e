#pragma once

#include "ProgramParts.h"
#include "admin/DemoFolder.h"
#include "database/DEVanto.h"

#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class QTabWidget;
class QWidget;

namespace vanto::fit {

// Opens every window of the program at the smallest screen it is made for
// (1024x768) in the language of the test's parameter, on the demo
// households with the language's catalogue, as the program shows them.
// A test says what it does with each window (and each page of a window)
// shown.
class ProgramWindows : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Every window, each shown as the program does and handed to seen() page
    // by page, then hidden.
    void openEveryWindow();

    // A window (or one of its pages) on the screen; name says which.
    virtual void seen(QWidget &window, const QString &name) = 0;
    // A window about to be hidden, after all its pages were seen.
    virtual void leaving(QWidget &window, const QString &name)
    {
        Q_UNUSED(window);
        Q_UNUSED(name);
    }

    QString language() const { return QString::fromLatin1(GetParam()); }
    // The picture of what is seen, when VANTO_SHOTS names a folder.
    void keepPicture(QWidget &window, const QString &name) const;

    ProgramParts parts;
    QTemporaryDir dir;
    admin::DemoFolder demo;
    std::unique_ptr<DEVanto> db;

private:
    void beMember(int group, int person);
    void look(QWidget &window, const QString &name, bool maximized = false);
    void lookAtPages(QWidget &window, QTabWidget *tabs, const QString &name);
    int firstEvent(int group, int person, const char *type, int *sequence);

    QLocale m_locale;
};

} // namespace vanto::fit
