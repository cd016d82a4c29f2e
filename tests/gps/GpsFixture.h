#pragma once

#include "GpsServerProcess.h"
#include "SurveyFixture.h"

#include "gps/GpsClient.h"
#include "gps/GpsSeams.h"
#include "schedule/HouseholdContext.h"
#include "windowkit/ModalRunner.h"

#include <QDialog>

// The GPS part's own program-wide parts (the run's client with its login,
// settings, status line and exchange log; the map that shows a trip), at
// program start while a test runs and again when it ends. The parts every
// test shares are the test's ProgramParts.
class GpsParts
{
public:
    GpsParts() { startClean(); }
    ~GpsParts() { startClean(); }
    GpsParts(const GpsParts &) = delete;
    GpsParts &operator=(const GpsParts &) = delete;

private:
    static void startClean()
    {
        vanto::GpsClient &client = vanto::GpsClient::instance();
        client.reset();
        client.setStatus(nullptr);
        client.setExchangeLog({});
        vanto::setShowTripOnMap({});
    }
};

// A survey file whose household 12 is logged in, and the run's GPS client
// back at program start; every program-wide part set here is restored after.
class GpsFixture : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        vanto::household().CurrentGroupId = 12;
        vanto::setModalRunner([this](QDialog &d) {
            shownDialogs.append(d.objectName());
            if (driver)
                driver(d);
            return d.result();
        });
    }

    // Points the client at a server, with a short time-out.
    void useServer(const QString &address, int timeoutMs = 3000)
    {
        vanto::GpsSettings s;
        s.address = address;
        s.timeoutMs = timeoutMs;
        vanto::GpsClient::instance().setSettings(s);
    }

    void setCredentials(const QString &user, const QString &password)
    {
        vanto::Statement st(db->ConnectionVanto(),
                            QStringLiteral("UPDATE Groups SET TARN_UserID = ?, TARN_Password = ? "
                                           "WHERE Group_ID = 12"));
        st.bind(1, user).bind(2, password).run();
    }

    void addVehicle(int vehicleId, const QVariant &edcu, int group = 12)
    {
        vanto::Statement st(db->ConnectionVanto(),
                            QStringLiteral("INSERT INTO Vehicles (Vehicle_ID, Group_ID, Make, "
                                           "Model, Manufacture_Year, EDCU_ID) VALUES (?, ?, "
                                           "'Ford', 'Focus', 2017, ?)"));
        st.bind(1, vehicleId).bind(2, group).bind(3, edcu).run();
    }

    // Rows of a query as text, columns joined by "|".
    QStringList rows(const QString &sql)
    {
        QStringList out;
        vanto::Statement st(db->ConnectionVanto(), sql);
        while (st.step()) {
            QStringList cols;
            for (int i = 0; i < st.columnCount(); ++i)
                cols << st.raw(i).toString();
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }

    QStringList messages() const { return prompts.shownTexts(); }

    GpsParts gpsParts;
    QStringList shownDialogs;
    std::function<void(QDialog &)> driver;
};
