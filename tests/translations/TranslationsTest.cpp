/*
 * Keeps the Spanish translations complete and checks that they take effect. Each catalogue the
 * build lists is copied, refreshed by lupdate from the current sources and parsed by readTs, and
 * entryFault judges every entry; a table of good and bad entries tests that judge. The remaining
 * tests install the translations and choose the language from the vanto.ini beside the survey
 * file. Translators, language override and survey path outlive a test, so both tests undo them at
 * their end.
 */
#include "DailyView.h"
#include "TsEntries.h"
#include "util/ProgramTranslations.h"
#include "util/SurveyLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each catalogue is "<file.ts>=<list of its sources>", as the build lists them.
QStringList catalogues()
{
    // One string holds the whole list: "a.ts=x|b.ts=y" gives two catalogues.
    return QString::fromUtf8(VANTO_TRANSLATIONS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// The catalogue as lupdate would make it from today's sources: new texts
// come in unfinished, texts gone from the sources are marked vanished.
QList<TsEntry> refreshedCopy(const QString &ts, const QString &sources, QString *error)
{
    // lupdate rewrites the file it is given, so it works on a copy and the catalogue in the source
    // tree stays as it is. The folder goes when this function returns, after the entries were
    // read.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(ts).fileName());
    QFile::copy(ts, copy);
    // QFile::copy takes the permissions along, so a read-only catalogue would give a copy that
    // lupdate cannot write.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // The "@" makes lupdate read the names of the sources from that file. Leaving out the
    // locations keeps line numbers out of the copy.
    lupdate.start(QStringLiteral(VANTO_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QLatin1Char('@') + sources, QStringLiteral("-ts"), copy});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        *error = QString::fromUtf8(lupdate.readAllStandardError());
    return readTs(copy);
}

TEST(Translations, EveryTextOfTheProgramAndItsControlsHasAFinishedSpanishTranslation)
{
    // The program, its two control libraries and the staff's report.
    ASSERT_EQ(catalogues().size(), 4);
    for (const QString &catalogue : catalogues()) {
        // Splits at the first "=" only: the second part runs to the end, so a path with "=" in it
        // stays whole.
        const QString ts = catalogue.section(QLatin1Char('='), 0, 0);
        QString error;
        const QList<TsEntry> entries =
            refreshedCopy(ts, catalogue.section(QLatin1Char('='), 1), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // readTs gives an empty list for a file it cannot open, and the loop below would then find
        // no fault at all.
        ASSERT_GT(entries.size(), 5) << ts.toStdString();
        // Collected rather than failed one by one, so a single run names every fault of a
        // catalogue, and the next catalogue is still checked.
        QStringList faults;
        for (const TsEntry &e : entries) {
            const QString fault = entryFault(e);
            if (!fault.isEmpty())
                faults << QStringLiteral("  [%1] \"%2\": %3").arg(e.context, e.source, fault);
        }
        EXPECT_TRUE(faults.isEmpty())
            << ts.toStdString() << " has " << faults.size() << " faults:\n"
            << faults.join(QLatin1Char('\n')).toStdString()
            << "\nRefresh it with: cmake --build build --target update_translations, then "
               "translate the new texts (linguist or an editor) and build again.";
    }
}

TEST(Translations, TheCheckFindsEachKindOfFault)
{
    struct Case
    {
        TsEntry entry;
        const char *fault; // start of the fault, "" for none
    };
    // The rows follow the order of the checks in entryFault. "Time && Days" passes because "&&"
    // names no key. "Save %1 of %2" fails because {1, 2} is compared with {1}. The plural row
    // fails on its second form alone, as every form must hold the source's placeholders.
    const Case cases[] = {
        {{"c", "Save %1", "", {"Guardar %1"}, false}, ""},
        {{"c", "&File", "", {"&Archivo"}, false}, ""},
        {{"c", "Time && Days", "", {"Hora y días"}, false}, ""},
        {{"c", "%n minutes", "", {"%n minuto", "%n minutos"}, true}, ""},
        {{"c", "Save", "unfinished", {""}, false}, "not translated"},
        {{"c", "Gone", "vanished", {"Ido"}, false}, "no longer"},
        {{"c", "Save", "", {" "}, false}, "empty"},
        {{"c", "Save %1 of %2", "", {"Guardar %1"}, false}, "placeholders"},
        {{"c", "%n minutes", "", {"%n minuto", "minutos"}, true}, "placeholders"},
        {{"c", "&File", "", {"Archivo"}, false}, "accelerator"},
        {{"c", "One\r\nTwo", "", {"Uno\r\nDos"}, false}, ""},
        {{"c", "One\r\nTwo", "", {"Uno"}, false}, "lines differ"},
    };
    for (const Case &c : cases) {
        const QString fault = entryFault(c.entry);
        // No fault needs its own branch: every string starts with "", so the prefix test alone
        // would let any fault pass.
        EXPECT_TRUE(QLatin1String(c.fault).isEmpty() ? fault.isEmpty()
                                                     : fault.startsWith(QLatin1String(c.fault)))
            << c.entry.source.toStdString() << ": " << fault.toStdString();
    }
}

TEST(Translations, SpanishIsInstalledForTheProgramItsControlsAndQtAndEnglishTakesItAway)
{
    struct Text
    {
        const char *context;
        const char *source;
        const char *spanish;
    };
    const Text texts[] = {
        {"vanto::frmLogin", "Login", "Iniciar sesión"},
        {"qva::BlockText", "Start ?", "Inicio ?"},
        {"DailyView", "View List", "Ver lista"},
    };
    ASSERT_TRUE(vanto::installProgramTranslations(QStringLiteral("es")));
    {
        // The control libraries carry their translations: a day view made
        // now speaks Spanish.
        DailyView view;
        // Found by type alone, so the test relies on the first push button being the one that
        // names the calendar.
        const auto *button = view.findChild<QPushButton *>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), "Ver calendario");
    }
    for (const Text &t : texts)
        EXPECT_EQ(QCoreApplication::translate(t.context, t.source).toStdString(), t.spanish);
    const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // Qt's own Spanish file is not part of every Qt installation; without it this check is
    // skipped.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                      QStringLiteral("/qtbase_es.qm"))) {
        EXPECT_EQ(qtCancel.toStdString(), "Cancelar");
    }
    ASSERT_TRUE(vanto::installProgramTranslations(QStringLiteral("en")));
    // With no translation installed for it, translate() gives the source text back.
    for (const Text &t : texts)
        EXPECT_EQ(QCoreApplication::translate(t.context, t.source).toStdString(), t.source);
    // Translators belong to the application, so later tests in this process would see any left
    // installed.
    vanto::removeProgramTranslations();
}

TEST(SurveyLanguage, TheIniBesideTheSurveyFileChoosesElseTheLocaleElseEnglish)
{
    struct Case
    {
        const char *ini; // contents, nullptr for no file
        const char *language;
    };
    // The tests run in the C locale, so every fallback ends in English.
    const Case cases[] = {
        {"[Survey]\nLanguage=es\n", "es"}, {"[Survey]\nLanguage=ES\n", "es"},
        {"[Survey]\nLanguage=en\n", "en"}, {"[Survey]\nLanguage=fr\n", "en"},
        {"[Upload]\nHost=x\n", "en"},      {nullptr, "en"},
    };
    // A folder for each case, so no ini is left over from the one before. An ini without the
    // Language key must give the same result as no ini.
    for (const Case &c : cases) {
        QTemporaryDir dir;
        if (c.ini) {
            // Closed at the end of this block, so the contents are on disk before the language is
            // asked for.
            QFile ini(dir.filePath(QStringLiteral("vanto.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(c.ini);
        }
        // The survey file itself is not made; its path only tells where to look for vanto.ini.
        vanto::setSurveyFileForLanguage(dir.filePath(QStringLiteral("vanto.mdb")));
        EXPECT_EQ(vanto::surveyLanguage().toStdString(), c.language) << (c.ini ? c.ini : "none");
    }
    // The last case had no ini and gave English, so Spanish here can come only from the override.
    vanto::overrideSurveyLanguage(QStringLiteral("es"));
    EXPECT_EQ(vanto::surveyLanguage().toStdString(), "es");
    EXPECT_EQ(vanto::surveyLocale().language(), QLocale::Spanish);
    // A null string takes the override away, and the choice falls back to English.
    vanto::overrideSurveyLanguage(QString());
    EXPECT_EQ(vanto::surveyLanguage().toStdString(), "en");
    // Leaves no path into a temporary folder that is already deleted.
    vanto::setSurveyFileForLanguage(QStringLiteral("vanto.mdb"));
}

} // namespace
