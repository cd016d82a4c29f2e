#pragma once

#include "GpsServerProcess.h"

#include "admin/DemoFolder.h"
#include "database/DEVanto.h"
#include "gps/GpsClient.h"
#include "schedule/HouseholdContext.h"

#include <QFile>
#include <QJsonDocument>

// The demo folder made at the clock's time, its GPS data server started on
// the folder's data, its survey file the program's database with the
// mid-week household 103 logged in, and the run's GPS client pointed at the
// server. The test's ProgramParts puts the program-wide parts back.
class DemoGpsHousehold
{
public:
    explicit DemoGpsHousehold(const QString &path)
        : folder(vanto::admin::makeDemoFolder(path)), server(gpsData(folder)),
          db(folder.databasePath)
    {
        vanto::DEVanto::setInstance(&db);
        db.openConnection();
        vanto::household().CurrentGroupId = 103;
        vanto::GpsSettings s;
        s.address = server.address();
        vanto::GpsClient::instance().setSettings(s);
    }

    const vanto::admin::DemoFolder folder;
    GpsServerProcess server;
    vanto::DEVanto db;

private:
    static QJsonObject gpsData(const vanto::admin::DemoFolder &folder)
    {
        QFile f(folder.gpsDataPath);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "the demo's GPS data file";
        return QJsonDocument::fromJson(f.readAll()).object();
    }
};
