/*
 * Finds English left in a text that should be in another language. The constructor sorts the
 * source texts into whole texts, patterns for texts with blanks, and long sentences, leaving out
 * what the other language writes alike. englishIn() then tries these from the strictest match to
 * the loosest and ends with clock times and the names of days and months. Texts pass through
 * asRead() on both sides, so they are compared in the same form. catalogueWords() supplies the
 * survey words from a newly made file.
 */
#include "EnglishTexts.h"

#include "ShownTexts.h"
#include "TsEntries.h"

#include "admin/SurveyFile.h"
#include "database/Sqlite.h"

#include <QDir>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace vanto::fit {

namespace {

int letters(const QString &text)
{
    int n = 0;
    for (QChar c : text)
        n += c.isLetter() ? 1 : 0;
    return n;
}

// "Monday %1" as a pattern that "Monday 12/21" matches; none for a text whose
// words are only its blanks.
std::optional<QRegularExpression> filledPattern(const QString &source)
{
    // Matches %n, %1 to %99 and the localized form %L1.
    static const QRegularExpression blank(QStringLiteral("%(n|L?[1-9][0-9]?)"));
    if (!source.contains(blank))
        return std::nullopt;
    QString pattern;
    int from = 0;
    QString words;
    for (const auto &m : blank.globalMatch(source)) {
        // The fixed words are escaped, so that a dot or a bracket matches only itself, and each
        // blank must be filled with at least one character.
        const QString literal = source.mid(from, m.capturedStart() - from);
        pattern += QRegularExpression::escape(literal) + QStringLiteral(".+?");
        words += literal;
        from = m.capturedEnd();
    }
    const QString rest = source.mid(from);
    pattern += QRegularExpression::escape(rest);
    words += rest;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    // A pattern with too few words would match almost anything. "%1 of %2" has only 2 letters and
    // gives none; "Page %1" has 4 and a word of three or more, so it is kept.
    if (letters(words) < 4 || !words.contains(word))
        return std::nullopt;
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

QStringList linesOf(const QString &text)
{
    return asRead(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

EnglishTexts::EnglishTexts(const QStringList &tsFiles, const QStringList &english,
                           const QStringList &other, const QStringList &allowed)
{
    QStringList sources = english;
    // All texts of the other language are gathered before any source is judged, since a later
    // catalogue may hold the same wording as an earlier source.
    for (const QString &file : tsFiles) {
        for (const TsEntry &e : readTs(file)) {
            sources << e.source;
            for (const QString &form : e.forms) {
                m_other.insert(asRead(form));
                for (const QString &line : linesOf(form))
                    m_other.insert(line);
            }
        }
    }
    for (const QString &text : other) {
        m_other.insert(asRead(text));
        for (const QString &line : linesOf(text))
            m_other.insert(line);
    }
    // Stored as given, without asRead(), so an entry must be written just as the text reads on
    // screen.
    for (const QString &text : allowed)
        m_allowed.insert(text);
    for (const QString &source : sources) {
        const QString read = asRead(source);
        if (letters(read) == 0 || m_other.contains(read) || m_allowed.contains(read))
            continue;
        // A text with usable blanks is kept only as a pattern; its lines are not entered one by
        // one.
        if (auto p = filledPattern(read)) {
            m_filled << *p;
            continue;
        }
        m_whole.insert(read);
        // Lines count on their own as well, because a window may show just one of them. To be
        // searched for inside other texts a line needs 3 spaces and 20 characters: "Add a new
        // trip" has the spaces but only 14 characters.
        for (const QString &line : linesOf(read)) {
            if (letters(line) > 0 && !m_other.contains(line) && !m_allowed.contains(line))
                m_whole.insert(line);
            // A sentence of English inside a longer text.
            if (line.count(QLatin1Char(' ')) >= 3 && line.size() >= 20 && !m_other.contains(line))
                m_sentences << line;
        }
    }
    m_sentences.removeDuplicates();
}

bool EnglishTexts::isEnglish(const QString &line) const
{
    // Asked first, so that a loose pattern cannot claim a line that the other language or the list
    // allows.
    if (m_allowed.contains(line) || m_other.contains(line))
        return false;
    if (m_whole.contains(line))
        return true;
    return std::any_of(m_filled.begin(), m_filled.end(),
                       [&](const QRegularExpression &p) { return p.match(line).hasMatch(); });
}

QString EnglishTexts::englishIn(const QString &text) const
{
    const QString read = asRead(text);
    if (letters(read) == 0)
        return {};
    if (isEnglish(read))
        return read;
    for (const QString &line : read.split(QLatin1Char('\n'))) {
        if (isEnglish(line))
            return line;
    }
    for (const QString &s : m_sentences) {
        if (read.contains(s))
            return s;
    }
    // Dates and times written the English way.
    static const QRegularExpression clock(
        QStringLiteral("\\d\\s?(AM|PM|A\\.M\\.|P\\.M\\.|A\\. M\\.|P\\. M\\.)"));
    // Only capitals match: "10:00 AM" returns "0 AM", while "10:00 a. m." passes.
    if (const auto m = clock.match(read); m.hasMatch())
        return m.captured(0);
    static const QStringList names = [] {
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QStringList n;
        for (int d = 1; d <= 7; ++d)
            n << en.dayName(d);
        for (int m = 1; m <= 12; ++m)
            n << en.monthName(m);
        return n;
    }();
    // Whole words only, with accented letters counted as part of a word; otherwise "May" would be
    // found in "Mayús".
    for (const QString &name : names) {
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(name),
                                      QRegularExpression::UseUnicodePropertiesOption);
        if (read.contains(word))
            return name;
    }
    return {};
}

QStringList catalogueWords(const QString &language, const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("words-%1.mdb").arg(language));
    admin::createSurveyFile(path, {}, language);
    Connection db;
    db.open(path, Connection::Mode::ReadOnly);
    QStringList words;
    QStringList tables;
    {
        Statement list(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "AND name NOT LIKE 'sqlite_%'"));
        while (list.step())
            tables << list.raw(0).toString();
    }
    for (const QString &table : tables) {
        // The columns are chosen by name, so a table without such a column adds nothing. DISTINCT
        // works within one column; the same word may come back from another.
        Statement info(db, QStringLiteral("SELECT name FROM pragma_table_info('%1') WHERE name "
                                          "LIKE '%Desc%' OR name = 'Location_Landmark'")
                               .arg(table));
        QStringList columns;
        while (info.step())
            columns << info.raw(0).toString();
        for (const QString &column : columns) {
            Statement values(db, QStringLiteral("SELECT DISTINCT \"%1\" FROM \"%2\" WHERE \"%1\" "
                                                "IS NOT NULL")
                                     .arg(column, table));
            while (values.step())
                words << values.raw(0).toString();
        }
    }
    return words;
}

} // namespace vanto::fit
