#pragma once

#include "database/Sqlite.h"

#include <QDate>
#include <QDateTime>
#include <QList>

namespace vanto::admin {

// What the interview records about a household, in the form the demo
// households are written.

struct HouseholdInfo
{
    int groupId = 0;
    int size = 0;
    const char *street = nullptr;
    const char *city = nullptr;
    const char *zip = nullptr;
    int ownership = 1, income = 1, homeType = 1, yearsResidence = 1;
    QDate movedIn;
    const char *gpsUser = nullptr;
    const char *gpsPassword = nullptr;
    QDateTime interviewBegin, interviewEnd;
    QDate scheduleBegin;
    int lastLocationId = 0;
    const char *version = nullptr;
    // The members have seen the weekly and finalization instructions.
    bool instructionsRead = false;
};

struct Member
{
    int person = 0;
    const char *first = nullptr;
    const char *last = nullptr;
    const char *gender = "(Undisclosed)";
    int age = 0;
    bool licensed = false;
    int workHours = 0;
    int familyRole = 1, education = 1, employment = 1, occupationId = 1;
    const char *occupation = nullptr;
    int studentStatus = 2, studentLevel = 1;
    const char *school = nullptr;
    const char *schoolCity = nullptr;
    bool adult = true;
};

struct Vehicle
{
    int vehicleId = 0;
    int type = 2;
    const char *make = nullptr;
    const char *model = nullptr;
    int year = 0;
    int seats = 0;
    int edcu = 0;
};

// A typical activity with the interview's answers. Zero or null means not
// answered; days are "MTWTFSS" with '.' for a day left out.
struct Typical
{
    int person = 0;
    int activity = 0;
    int times = 0, per = 0;
    int duration = 0, unit = 0;
    const char *days = nullptr;
    int fixedDays = -1, fixedTime = -1;
    const char *start = nullptr;
    const char *end = nullptr;
    const char *with = nullptr;
    const char *substitutes = nullptr;
};

// The place where a member usually does an activity.
struct ActivityPlace
{
    int person = 0;
    int activity = 0;
    int place = 0;
};

struct MemberMode
{
    int person = 0;
    int mode = 0;
};

// A place the household added itself (its id follows the household rule).
struct OwnPlace
{
    int placeId = 0;
    const char *name = nullptr;
    const char *shorthand = nullptr;
    const char *street = nullptr;
    const char *city = nullptr;
    const char *zip = nullptr;
    double latitude = 0, longitude = 0;
};

void updateHousehold(Connection &db, const HouseholdInfo &h);
// Members who finished the interview, with the interview times of the household.
void insertMembers(Connection &db, const HouseholdInfo &h, const QList<Member> &members);
void insertVehicles(Connection &db, int groupId, const QList<Vehicle> &vehicles);
void insertOwnPlaces(Connection &db, int groupId, const QList<OwnPlace> &places);
void insertFrequentPlaces(Connection &db, int groupId, const QList<int> &places);
// The flags of each row are seeded from the activity's Ask_ columns, as the
// program does when a member ticks an activity.
void insertTypicalActivities(Connection &db, int groupId, const QList<Typical> &activities);
void insertActivityPlaces(Connection &db, int groupId, const QList<ActivityPlace> &places);
void insertMemberModes(Connection &db, int groupId, const QList<MemberMode> &modes);
// The activities every new member is given: Not_A_Default off and either
// Always_Checked or one of the Ask_ flags on.
void insertDefaultActivities(Connection &db, int groupId, int person);

} // namespace vanto::admin
