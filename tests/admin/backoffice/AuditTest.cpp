/*
 * Checks the audit figures staff use to judge how well each member filled in the survey week. The
 * first test feeds plain spans to the gap and overlap counters. The others write known rows into a
 * household's file with SQL, pack and collect it into a store, and compare the member's line from
 * auditStore with figures worked out by hand. The store tests are parameterized over the store,
 * and the CSV and printed table are checked from the same results.
 */
#include "BackOfficeFixture.h"

#include "admin/backoffice/Audit.h"
#include "admin/backoffice/Collect.h"

using namespace vanto::admin;

// Gaps over 10 minutes from midnight to midnight, and overlaps, with spans in
// minutes (1440 = the end of the day).
TEST(AuditSpans, GapsAndOverlaps)
{
    // A gap counts when it is longer than ten minutes: exactly 10 gives none, 11 gives one. An
    // empty day is one gap from 0 to 1440. In the enclosed case, the short spans ending at 200 and
    // 400 must not pull the covered time back from 1000, or a false gap would appear before the
    // last span. The zero-length span at 500 covers nothing but splits the hole from 300 to 700
    // into two gaps of 200 minutes, and touching spans do not overlap.
    const struct
    {
        QList<DaySpan> spans;
        int gaps;
        int overlaps;
    } cases[] = {
        {{}, 1, 0},
        {{{0, 1440}}, 0, 0},
        {{{0, 420}, {425, 1435}}, 0, 0},                           // 5 and 5 minutes uncovered
        {{{0, 420}, {435, 1440}}, 1, 0},                           // 15 minutes at 7:00
        {{{11, 1440}}, 1, 0},                                      // the first 11 minutes
        {{{10, 1430}}, 0, 0},                                      // exactly 10 at each end
        {{{0, 1425}}, 1, 0},                                       // the last 15 minutes
        {{{0, 600}, {600, 1440}}, 0, 0},                           // touching spans
        {{{0, 600}, {590, 1440}}, 0, 1},                           // ten minutes twice
        {{{0, 1000}, {100, 200}, {300, 400}, {1000, 1440}}, 0, 2}, // enclosed, no gap
        {{{600, 660}, {0, 600}, {660, 1440}}, 0, 0},               // any order
        {{{0, 300}, {500, 500}, {700, 1440}}, 2, 0},               // a zero-length span in a gap
    };
    for (const auto &c : cases) {
        // The trace shows the number of spans, not the case's position in the table.
        SCOPED_TRACE(testing::PrintToString(c.spans.size()));
        EXPECT_EQ(countGaps(c.spans), c.gaps);
        EXPECT_EQ(countOverlaps(c.spans), c.overlaps);
    }
}

// One member's week with known days, final events, versions and answers.
TEST_P(StoreTest, AuditCountsOneMembersWeek)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    // The demo household supplies the rest of the file; the test adds person 9, whose rows are
    // wholly known, and reads that person's figures alone.
    const QString survey = householdFile(101);
    // Day counts from 1 for the Monday of Week_Beg_Date. The finalized day of 2026-11-30 lies
    // before the audited week and must not be counted. Event 803 is a trip with no End, so its
    // half hour comes from Duration and falls inside event 802. Two of the three Answer rows
    // belong to the same version, 900/1.
    execOn(survey, QStringLiteral(R"(
        UPDATE Groups SET Schedule_Begin = '2026-12-07';
        INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES (101, 9, 'Audit', 'Person');
        INSERT INTO Finalize_Status VALUES (101, 9, '2026-12-07', 'F'), (101, 9, '2026-12-08', 'I'),
                                           (101, 9, '2026-12-09', 'F'), (101, 9, '2026-11-30', 'F');
        -- Monday: one 20-minute gap at 7:00, one overlap at 8:00; a retired version is ignored.
        INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, Event_Sequence,
                              Current, Type, Activity_Status, Event_Type, Start, "End", Duration)
        VALUES (101, 9, '2026-12-07', 1, 801, 1, 1, 'A', 'F', 'A', '00:00:00', '07:00:00', NULL),
               (101, 9, '2026-12-07', 1, 802, 1, 1, 'A', 'F', 'A', '07:20:00', '23:59:59', NULL),
               (101, 9, '2026-12-07', 1, 803, 1, 1, 'A', 'F', 'T', '08:00:00', NULL, 30),
               (101, 9, '2026-12-07', 1, 804, 1, 0, 'A', 'F', 'A', '03:00:00', '12:00:00', NULL),
        -- Wednesday: covered but for the last 30 minutes.
               (101, 9, '2026-12-07', 3, 805, 1, 1, 'A', 'F', 'A', '00:00:00', '23:30:00', NULL),
        -- Planned event 900 changed twice then cancelled; event 901 changed once.
               (101, 9, '2026-12-07', 5, 900, 1, 0, 'A', 'T', 'A', '09:00:00', '10:00:00', NULL),
               (101, 9, '2026-12-07', 5, 900, 2, 0, 'M', 'T', 'A', '09:30:00', '10:00:00', NULL),
               (101, 9, '2026-12-07', 6, 900, 3, 0, 'M', 'T', 'A', '09:30:00', '10:00:00', NULL),
               (101, 9, '2026-12-07', 6, 900, 4, 0, 'D', 'T', 'A', '09:30:00', '10:00:00', NULL),
               (101, 9, '2026-12-07', 7, 901, 1, 0, 'A', 'T', 'A', '09:00:00', '10:00:00', NULL),
               (101, 9, '2026-12-07', 7, 901, 2, 1, 'M', 'T', 'A', '11:00:00', '12:00:00', NULL);
        INSERT INTO Answer (Group_Id, person_id, Event_Id, Event_Sequence, Question_Grp_ID)
        VALUES (101, 9, 900, 1, 2), (101, 9, 900, 1, 3), (101, 9, 900, 3, 1);
    )"));
    const CollectSummary s = collectArchives({archive(survey, QStringLiteral("Grp_101_9.zip"))},
                                             ArchivePassword, *store);
    // Stops here if the archive was not loaded, with the summary as the reason, since every figure
    // below would otherwise be wrong for the same cause.
    ASSERT_EQ(s.count(CollectResult::Kind::Loaded), 1) << formatSummary(s).toStdString();

    const QList<MemberAudit> audit = auditStore(*store);
    // The person number is enough to find the line, because this new store holds household 101
    // alone.
    const auto it = std::find_if(audit.begin(), audit.end(),
                                 [](const MemberAudit &m) { return m.person == 9; });
    ASSERT_NE(it, audit.end());
    EXPECT_EQ(it->household, 101);
    EXPECT_EQ(it->name, QStringLiteral("Audit Person"));
    EXPECT_EQ(it->week, QDate(2026, 12, 7));
    // The seven days split into two marked F, Monday and Wednesday, one marked I, Tuesday, and the
    // four left without a mark.
    EXPECT_EQ(it->daysComplete, 2);
    EXPECT_EQ(it->daysIncomplete, 1);
    EXPECT_EQ(it->daysNotFinalized, 4);
    // One gap is Monday 7:00 to 7:20 and the other is Wednesday 23:30 to midnight. Tuesday has no
    // events at all, but it is not complete and so adds no gap.
    EXPECT_EQ(it->gaps, 2);
    EXPECT_EQ(it->overlaps, 1);
    // Events are counted by id and include the retired one: 801 to 805, 900 and 901. Versions are
    // rows: five for the first group, four for 900 and two for 901, which makes 11.
    EXPECT_EQ(it->events, 7);
    EXPECT_EQ(it->versions, 11);
    // Events 900 and 901 have more than one version. The longest history is 900's with four, and
    // its last row, of type D, is the one cancellation.
    EXPECT_EQ(it->changedEvents, 2);
    EXPECT_EQ(it->maxVersions, 4);
    EXPECT_EQ(it->cancellations, 1);
    // Each version that was followed by another stands for one question: three for 900 and one for
    // 901. Answers are counted by version, not by row, so the two rows for 900/1 count once.
    EXPECT_EQ(it->questionsAsked, 4);    // 900/1, 900/2, 900/3, 901/1
    EXPECT_EQ(it->questionsAnswered, 2); // 900/1 and 900/3

    const QString table = formatAuditTable(audit);
    EXPECT_TRUE(table.contains(QStringLiteral("Audit Person"))) << table.toStdString();
    // The whole line is matched, so a moved or missing column fails here. The last five zeros are
    // the figures for suggested plans, which this member has none of.
    EXPECT_TRUE(auditCsv(audit).contains(
        QStringLiteral("101,9,Audit Person,2026-12-07,2,1,4,2,1,7,11,2,4,1,4,2,0,0,0,0,0\r\n")))
        << auditCsv(audit).toStdString();
}

// A trip lasts its duration from its start, as the program draws it, whatever
// its End says; an activity ends at its End.
TEST_P(StoreTest, AuditMeasuresATripByItsDuration)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    const QString survey = householdFile(101);
    // Each row carries a misleading value in the field that must be ignored. By its Duration,
    // event 801 would run to 10:00 and overlap the others; by its End, trip 802 would stop at 8:05
    // and leave 25 minutes open before 8:30; by its Duration, event 803 would stop at 8:35 and
    // leave the rest of the day uncovered.
    execOn(survey, QStringLiteral(R"(
        UPDATE Groups SET Schedule_Begin = '2026-12-07';
        INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES (101, 9, 'Trip', 'Taker');
        INSERT INTO Finalize_Status VALUES (101, 9, '2026-12-07', 'F');
        INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, Event_Sequence,
                              Current, Type, Activity_Status, Event_Type, Start, "End", Duration)
        VALUES (101, 9, '2026-12-07', 1, 801, 1, 1, 'A', 'F', 'A', '00:00:00', '08:00:00', 600),
               (101, 9, '2026-12-07', 1, 802, 1, 1, 'A', 'F', 'T', '08:00:00', '08:05:00', 30),
               (101, 9, '2026-12-07', 1, 803, 1, 1, 'A', 'F', 'A', '08:30:00', '23:59:59', 5);
    )"));
    const CollectSummary s = collectArchives({archive(survey, QStringLiteral("Grp_101_9.zip"))},
                                             ArchivePassword, *store);
    ASSERT_EQ(s.count(CollectResult::Kind::Loaded), 1) << formatSummary(s).toStdString();
    const QList<MemberAudit> audit = auditStore(*store);
    const auto it = std::find_if(audit.begin(), audit.end(),
                                 [](const MemberAudit &m) { return m.person == 9; });
    ASSERT_NE(it, audit.end());
    EXPECT_EQ(it->daysComplete, 1);
    EXPECT_EQ(it->gaps, 0) << "the trip covers 8:00 to 8:30";
    EXPECT_EQ(it->overlaps, 0);
}

// Plans accepted from the usual week: kept as suggested, changed, split or
// cancelled, and the trips kept as suggested; a typed plan is not counted. A file made before the
// suggestions were kept is collected too, with none.
TEST_P(StoreTest, AuditCountsWhatBecameOfSuggestedPlans)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    const QString survey = householdFile(101);
    // Suggested_Events names the events that began as suggestions: 1, 2, 3, 4, 6, 10 and 11. Event
    // 5 is the new part made by splitting event 4, so it has type S and no row there. Event 6 is
    // final, not planned, and event 7 belongs to person 8, who typed it. Events 1 and 10 have a
    // single current version, while 2 and 11 were modified and 3 ended with a D version.
    execOn(survey, QStringLiteral(R"(
        UPDATE Groups SET Schedule_Begin = '2026-12-07';
        INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES
            (101, 9, 'Usual', 'Week'), (101, 8, 'Typed', 'Plans');
        INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, Event_Sequence,
                              Current, Type, Activity_Status, Event_Type, Start, "End")
        VALUES (101, 9, '2026-12-07', 1, 1, 1, 1, 'A', 'T', 'A', '09:00:00', '17:00:00'),
               (101, 9, '2026-12-07', 2, 2, 1, 0, 'A', 'T', 'A', '09:00:00', '17:00:00'),
               (101, 9, '2026-12-07', 2, 2, 2, 1, 'M', 'T', 'A', '09:00:00', '15:00:00'),
               (101, 9, '2026-12-07', 3, 3, 1, 0, 'A', 'T', 'A', '09:00:00', '17:00:00'),
               (101, 9, '2026-12-07', 3, 3, 2, 0, 'D', 'T', 'A', '09:00:00', '17:00:00'),
               (101, 9, '2026-12-07', 4, 4, 1, 0, 'A', 'T', 'A', '09:00:00', '17:00:00'),
               (101, 9, '2026-12-07', 4, 5, 1, 1, 'S', 'T', 'A', '09:00:00', '12:00:00'),
               (101, 9, '2026-12-07', 5, 6, 1, 1, 'A', 'F', 'A', '09:00:00', '17:00:00'),
               (101, 8, '2026-12-07', 1, 7, 1, 1, 'A', 'T', 'A', '09:00:00', '17:00:00'),
               (101, 9, '2026-12-07', 6, 10, 1, 1, 'A', 'T', 'T', '08:45:00', NULL),
               (101, 9, '2026-12-07', 6, 11, 1, 0, 'A', 'T', 'T', '16:45:00', NULL),
               (101, 9, '2026-12-07', 6, 11, 2, 1, 'M', 'T', 'T', '16:30:00', NULL);
        INSERT INTO Suggested_Events VALUES
            (101, 9, 1, 115, '2026-12-06 20:00:00'), (101, 9, 2, 115, '2026-12-06 20:00:00'),
            (101, 9, 3, 115, '2026-12-06 20:00:00'), (101, 9, 4, 115, '2026-12-06 20:00:00'),
            (101, 9, 6, 115, '2026-12-06 20:00:00'), (101, 9, 10, 115, '2026-12-06 20:00:00'),
            (101, 9, 11, 162, '2026-12-06 20:00:00');
        INSERT INTO Usual_Week_Offers VALUES (101, 9, '2026-12-07', '2026-12-06 20:00:00', 1);
    )"));
    // Dropping both tables gives household 102 the layout of an older file; collecting must treat
    // them as empty instead of refusing the archive.
    const QString older = householdFile(102);
    execOn(older, QStringLiteral(R"(
        INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES (102, 1, 'Old', 'File');
        INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, Event_Sequence,
                              Current, Type, Activity_Status, Event_Type)
        VALUES (102, 1, '2026-12-07', 1, 1, 1, 1, 'A', 'T', 'A');
        DROP TABLE Suggested_Events;
        DROP TABLE Usual_Week_Offers;
    )"));
    const CollectSummary s = collectArchives({archive(survey, QStringLiteral("Grp_101_9.zip")),
                                              archive(older, QStringLiteral("Grp_102_1.zip"))},
                                             ArchivePassword, *store);
    ASSERT_EQ(s.count(CollectResult::Kind::Loaded), 2) << formatSummary(s).toStdString();
    // All of these rows come from household 101, as the older file had no such tables to give.
    EXPECT_EQ(store->readTable(storeTable(QStringLiteral("Suggested_Events"))).size(), 7);
    EXPECT_EQ(store->readTable(storeTable(QStringLiteral("Usual_Week_Offers"))).size(), 1);

    const QList<MemberAudit> audit = auditStore(*store);
    // Looks a member up by household and person, since the store now holds two households. For a
    // missing member it records a failure and returns an empty record, so the end iterator is
    // never dereferenced.
    auto member = [&](int household, int person) {
        const auto it = std::find_if(audit.begin(), audit.end(), [&](const MemberAudit &m) {
            return m.household == household && m.person == person;
        });
        EXPECT_NE(it, audit.end());
        return it == audit.end() ? MemberAudit() : *it;
    };
    const MemberAudit usual = member(101, 9);
    // The seven suggestions divide without remainder into three kept, three changed and one
    // cancelled. The count of kept trips is a part of the kept ones, not a further group.
    EXPECT_EQ(usual.suggested, 7);
    EXPECT_EQ(usual.suggestedUnchanged, 3);      // 1, 6 taken into the final schedule, trip 10
    EXPECT_EQ(usual.suggestedChanged, 3);        // 2 modified, 4 split, trip 11 modified
    EXPECT_EQ(usual.suggestedCancelled, 1);      // 3
    EXPECT_EQ(usual.suggestedTripsUnchanged, 1); // 10
    // Person 8 is in the same household and week, so this shows that suggestions are credited to
    // the person and not to the household.
    const MemberAudit typed = member(101, 8);
    EXPECT_EQ(typed.suggested, 0);
    EXPECT_EQ(member(102, 1).suggested, 0);
    // The header fixes the column order for whoever reads the CSV by position; lines end in CR LF.
    EXPECT_TRUE(auditCsv(audit).startsWith(QStringLiteral(
        "Household_ID,Person_ID,Name,Week,Days_Complete,Days_Incomplete,Days_Not_Finalized,"
        "Gaps_Over_10_Min,Overlaps,Events,Versions,Changed_Events,Max_Versions,Cancellations,"
        "Questions_Asked,Questions_Answered,Suggested,Suggested_Unchanged,Suggested_Changed,"
        "Suggested_Cancelled,Suggested_Trips_Unchanged\r\n")))
        << auditCsv(audit).toStdString();
    // The last five columns of person 9's line, in the order total, unchanged, changed, cancelled
    // and unchanged trips.
    EXPECT_TRUE(auditCsv(audit).contains(QStringLiteral(",7,3,3,1,1\r\n")))
        << auditCsv(audit).toStdString();
    EXPECT_TRUE(formatAuditTable(audit).contains(
        QStringLiteral("Suggested  Kept  Altered  Dropped  TripsKept")))
        << formatAuditTable(audit).toStdString();
}
