// Each help topic names the controls and menus it sends the member to as
// the windows show them, in each language: every name the help marks (bold,
// or in square brackets) is a caption, menu entry, list entry or title that
// a window of the program shows. Other words the help stresses are <em>,
// keys <kbd> and file names <code>.
#include "ProgramWindows.h"
#include "QtPrinters.h"
#include "ShownTexts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <algorithm>

namespace vanto::fit {

namespace {

// Keys and the standard buttons of message boxes, which no window lists.
const QStringList Keys = {"f1",  "esc",  "tab",   "enter",   "intro",     "supr",      "delete",
                          "alt", "ctrl", "shift", "mayús",   "mayús+f10", "shift+f10", "yes",
                          "no",  "ok",   "sí",    "aceptar", "cancel",    "cancelar"};

// Names of what the walk does not open: the first start's window (it needs
// a survey file to import) with the system's file dialog, and the folder of
// an activity's own places, shown once an activity is chosen.
const QStringList NotInTheWalk = {"welcome to vanto",
                                  "choose the survey file",
                                  "open",
                                  "le damos la bienvenida a vanto",
                                  "elegir el archivo de encuesta",
                                  "abrir",
                                  "locations for",
                                  "lugares para"};

// A name as compared: no markup, mnemonic, brackets, closing colon or
// dots; case and spacing ignored.
QString plain(const QString &text)
{
    QString t = asRead(text).simplified();
    static const QRegularExpression edges(
        QStringLiteral("^[\\[\\(\"'«“\\s]+|[\\]\\)\"'»”:.,;…\\s]+$"));
    t.remove(edges);
    return t.toLower();
}

class HelpNamesTest : public ProgramWindows
{
protected:
    void seen(QWidget &window, const QString &) override
    {
        for (const ShownText &t : shownTexts(window, true)) {
            for (const QString &line : asRead(t.text).split(QLatin1Char('\n'))) {
                shown.insert(plain(line));
                // A menu's entry with its key ("Cancelar evento\tSupr").
                shown.insert(plain(line.section(QLatin1Char('\t'), 0, 0)));
            }
        }
    }

    QStringList topics() const
    {
        QDir folder(qEnvironmentVariable("VANTO_DATA_DIR") + QStringLiteral("/help"));
        if (language() != QLatin1String("en"))
            folder.cd(language());
        QStringList files;
        for (const QString &f : folder.entryList({QStringLiteral("*.html")}, QDir::Files))
            files << folder.filePath(f);
        return files;
    }

    // The names a topic marks: <b>...</b> and [...].
    static QStringList marked(const QString &html)
    {
        QStringList names;
        static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression bracket(QStringLiteral("\\[([^\\]<>]+)\\]"));
        for (const auto &m : bold.globalMatch(html)) {
            // A bold heading of a list entry ("Location:") introduces what
            // follows; it names no control.
            const QString name = QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText();
            if (!name.trimmed().endsWith(QLatin1Char(':')))
                names << name;
        }
        const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
        for (const auto &m : bracket.globalMatch(text))
            names << m.captured(1);
        return names;
    }

    bool known(const QString &name) const
    {
        const QString p = plain(name);
        if (p.isEmpty() || shown.contains(p) || Keys.contains(p) || NotInTheWalk.contains(p))
            return true;
        // The start of a longer caption ("Daily Calendar" of "Daily Calendar
        // for Ada"), cut at a word.
        if (std::any_of(shown.begin(), shown.end(),
                        [&](const QString &s) { return s.startsWith(p + QLatin1Char(' ')); }))
            return true;
        // A menu path: each step is shown.
        if (name.contains(QLatin1String(" / "))) {
            const QStringList steps = name.split(QLatin1String(" / "));
            return std::all_of(steps.begin(), steps.end(),
                               [&](const QString &s) { return shown.contains(plain(s)); });
        }
        return false;
    }

    QSet<QString> shown;
};

TEST_P(HelpNamesTest, EveryNameTheHelpMarksIsShownByAWindow)
{
    openEveryWindow();
    ASSERT_GT(shown.size(), 300) << "the windows' texts were not read";
    const QStringList files = topics();
    ASSERT_GT(files.size(), 30);
    QStringList unknown;
    for (const QString &path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const QString &name : marked(QString::fromUtf8(file.readAll()))) {
            if (!known(name))
                unknown << QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), asRead(name));
        }
    }
    unknown.removeDuplicates();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.size() << " names no window shows:\n"
                                   << unknown.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpNamesTest, ::testing::Values("en", "es"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace

} // namespace vanto::fit
