/*
 * Builds the survey file twice from the built-in catalogue, once in English and once in Spanish,
 * and compares the two cell by cell. Table names come from the English file, readTable loads each
 * table from both files in the same order, and the column name and value decide whether a cell
 * must differ or must be equal. A second test covers how a language code picks the catalogue and
 * what happens for an unknown one.
 */
#include "AdminTestUtil.h"
#include "admin/SurveyFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vanto;
using namespace vanto::admin;

namespace {

// One table's rows in key order, each as its columns' raw values.
struct TableRows
{
    // Names in the table's declared order, which is also the order of the values in each row, so
    // one index serves both.
    QStringList columns;
    QList<QVariantList> rows;
};

// Sorts by the primary key columns so that row r of one file can be set against row r of the
// other, however the rows were inserted. A table without a primary key falls back to rowid. The
// names go straight into the SQL text, because SQLite cannot bind identifiers; here they come from
// the database's own schema.
TableRows readTable(Connection &db, const QString &table)
{
    QStringList keys;
    TableRows t;
    Statement info(
        db, QStringLiteral("SELECT name, pk FROM pragma_table_info('%1') ORDER BY cid").arg(table));
    while (info.step()) {
        t.columns << info.raw(0).toString();
        // SQLite reports pk as 0 for a column outside the key and as its place in the key, from 1,
        // otherwise, so a composite key adds several names.
        if (info.raw(1).toInt() > 0)
            keys << info.raw(0).toString();
    }
    const QString order = keys.isEmpty() ? QStringLiteral("rowid") : keys.join(QLatin1Char(','));
    Statement rows(db, QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(table, order));
    while (rows.step()) {
        QVariantList row;
        for (int i = 0; i < rows.columnCount(); ++i)
            row << rows.raw(i);
        t.rows << row;
    }
    return t;
}

// The columns that hold words a household reads; every other text (street,
// city, zip) is an address and stays as written.
bool wordsColumn(const QString &column)
{
    // The match is case-sensitive and on part of the name, so Question_Desc and
    // Location_Description both count as words.
    return column.contains(QLatin1String("Desc")) || column == QLatin1String("Location_Landmark");
}

bool hasLetter(const QString &text)
{
    // Matches a letter of any script, accented ones included; a text such as "12-15" has none and
    // so needs no translation.
    return text.contains(QRegularExpression(QStringLiteral("\\p{L}")));
}

// Words that are the same in both languages.
const QStringList SameInSpanish = {QStringLiteral("Taxi")};

} // namespace

// The Spanish catalogue is the English one with its words translated: the
// same tables, ids and flags, addresses as written, and no English text left.
TEST(SpanishCatalogue, SameRowsWithEveryTextTranslated)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Connection en;
    Connection es;
    // The same empty household list goes to both files, so the language is the one input that
    // differs.
    createSurveyFile(dir.filePath(QStringLiteral("en.mdb")), {});
    createSurveyFile(dir.filePath(QStringLiteral("es.mdb")), {}, QStringLiteral("es"));
    en.open(dir.filePath(QStringLiteral("en.mdb")), Connection::Mode::ReadOnly);
    es.open(dir.filePath(QStringLiteral("es.mdb")), Connection::Mode::ReadOnly);

    QStringList tables;
    Statement list(en, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                      "name NOT LIKE 'sqlite_%' ORDER BY name"));
    while (list.step())
        tables << list.raw(0).toString();
    int texts = 0;
    for (const QString &table : tables) {
        SCOPED_TRACE(table.toStdString());
        const TableRows a = readTable(en, table);
        const TableRows b = readTable(es, table);
        // These two must stop the test, since the loops below index the Spanish rows with the
        // English bounds.
        ASSERT_EQ(a.columns, b.columns);
        ASSERT_EQ(a.rows.size(), b.rows.size());
        for (qsizetype r = 0; r < a.rows.size(); ++r) {
            for (qsizetype c = 0; c < a.columns.size(); ++c) {
                const QVariant &english = a.rows[r][c];
                const QVariant &spanish = b.rows[r][c];
                const std::string where =
                    QStringLiteral("row %1 (%2 = %3), %4")
                        .arg(r + 1)
                        .arg(a.columns[0], a.rows[r][0].toString(), a.columns[c])
                        .toStdString();
                // The type check below matters because toString also turns numbers into text; a
                // number in a words column goes to the equality branch.
                const QString text = english.toString();
                if (wordsColumn(a.columns[c]) && english.typeId() == QMetaType::QString &&
                    hasLetter(text)) {
                    ++texts;
                    EXPECT_EQ(spanish.typeId(), QMetaType::QString) << where;
                    EXPECT_TRUE(hasLetter(spanish.toString())) << where;
                    // A listed word still has to be text with letters, but may equal the English
                    // one.
                    if (!SameInSpanish.contains(text)) {
                        EXPECT_NE(spanish.toString(), text) << where << ": left in English";
                    }
                } else {
                    EXPECT_EQ(spanish, english) << where;
                }
            }
        }
    }
    // Guards against passing with nothing checked, for instance if renamed columns no longer
    // matched wordsColumn.
    EXPECT_GT(texts, 300) << "the catalogue's texts were compared";
}

// The staff tool builds the file in the language asked for and refuses one it
// has no catalogue for.
TEST(SpanishCatalogue, ChosenByLanguage)
{
    // No language means English, and the code is matched in either case: "ES" is accepted and
    // gives another file than "en".
    EXPECT_EQ(catalogueFileFor(QString()), catalogueFileFor(QStringLiteral("en")));
    EXPECT_NE(catalogueFileFor(QStringLiteral("ES")), catalogueFileFor(QStringLiteral("en")));
    EXPECT_THROW(catalogueFileFor(QStringLiteral("fr")), AdminError);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vanto.mdb"));
    // The refused language must leave nothing at the path, which also lets the next call use it,
    // since createSurveyFile never overwrites.
    EXPECT_THROW(createSurveyFile(path, {{12, 1012, 4321}}, QStringLiteral("fr")), AdminError);
    EXPECT_FALSE(QFile::exists(path));
    createSurveyFile(path, {{12, 1012, 4321}}, QStringLiteral("es"));
    Connection db;
    db.open(path, Connection::Mode::ReadOnly);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Location_Description FROM Locations WHERE "
                                        "Location_ID = 1")),
              QStringLiteral("Casa"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Question_Desc FROM Question_Grp WHERE "
                                        "Question_Grp_ID = 1")),
              QStringLiteral("¿Por qué canceló esta actividad?"));
}
