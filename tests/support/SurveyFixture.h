#pragma once

#include "ProgramParts.h"

#include "admin/SurveyFile.h"
#include "database/DEVanto.h"
#include "util/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh survey file made exactly as the staff tool makes it, in a folder
// of its own, with an installed data-access object and a scripted prompter;
// every program-wide part the test sets is put back when it ends.
class SurveyFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("vanto.mdb"));
        vanto::admin::createSurveyFile(path, households());
        db = std::make_unique<vanto::DEVanto>(path);
        vanto::DEVanto::setInstance(db.get());
        db->openConnection();
    }

    void TearDown() override { db.reset(); }

    // The households of the file: group, user id, password.
    virtual QList<vanto::admin::HouseholdLogin> households() const
    {
        return {{12, 1012, 4321}, {13, 1013, 5555}};
    }

    // Runs a statement on the open file.
    void exec(const QString &sql) { db->ConnectionVanto().exec(sql); }

    // The first column of the first row of a query, or Null.
    QVariant scalar(const QString &sql)
    {
        vanto::Statement st(db->ConnectionVanto(), sql);
        return st.step() ? st.raw(0) : QVariant();
    }

    // First, so it is taken before anything is set and put back last.
    vanto::ProgramParts parts;
    vanto::ScriptedPrompter &prompts = parts.prompts;
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<vanto::DEVanto> db;
};
