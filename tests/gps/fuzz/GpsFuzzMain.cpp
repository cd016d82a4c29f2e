// libFuzzer harness for the two GPS imports. Built only with clang:
//   CXX=clang++ cmake -S . -B build-fuzz -DVANTO_FUZZ=ON && cmake --build build-fuzz --target
//   gps_import_fuzz
#include "GpsFuzzInput.h"

#include "admin/SurveyFile.h"
#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"

#include <QTemporaryDir>

namespace {

// Boxes are answered at once and forgotten.
struct SilentPrompter : vanto::Prompter
{
    vanto::MsgAnswer message(const QString &, const QString &, vanto::MsgIcon,
                             vanto::MsgButtons) override
    {
        return vanto::MsgAnswer::Ok;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};

struct Survey
{
    QTemporaryDir dir;
    std::unique_ptr<vanto::DEVanto> db;
    SilentPrompter prompter;

    Survey()
    {
        const QString path = dir.filePath(QStringLiteral("vanto.mdb"));
        vanto::admin::createSurveyFile(path, {{12, 1012, 4321}});
        db = std::make_unique<vanto::DEVanto>(path);
        vanto::DEVanto::setInstance(db.get());
        db->openConnection();
        // A throw-away file: no need to wait for the disk.
        db->ConnectionVanto().exec(
            QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY"));
        db->ConnectionVanto().exec(
            QStringLiteral("INSERT INTO Vehicles (Vehicle_ID, Group_ID, EDCU_ID) VALUES "
                           "(1, 12, 0), (2, 12, 12), (3, 12, 7)"));
        vanto::setPrompter(&prompter);
        vanto::household().CurrentGroupId = 12;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Survey survey;
    gpsFuzzOneInput(data, size);
    survey.db->ConnectionVanto().exec(
        QStringLiteral("DELETE FROM GPS_Trips; DELETE FROM GPS_Tracking_Data"));
    return 0;
}
