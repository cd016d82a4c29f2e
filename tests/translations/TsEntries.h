#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// The messages of a Qt Linguist .ts file and what is wrong with each.
struct TsEntry
{
    QString context;
    QString source;
    QString type;      // "", "unfinished", "vanished" or "obsolete"
    QStringList forms; // the translation, or its plural forms
    bool numerus = false;
};

// The text of the element the reader stands on, with the characters that
// XML cannot hold, which lupdate writes as <byte value="xd"/>.
inline QString readTsText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                QString value = xml.attributes().value(QLatin1String("value")).toString();
                bool ok = false;
                const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16)
                                                                     : value.toUInt(&ok, 10);
                if (ok)
                    text += QChar(code);
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

inline QList<TsEntry> readTs(const QString &path)
{
    QList<TsEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    TsEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = readTsText(xml);
        else if (name == QLatin1String("message"))
            entry =
                TsEntry{context,
                        {},
                        {},
                        {},
                        xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        else if (name == QLatin1String("source"))
            entry.source = readTsText(xml);
        else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (entry.numerus) {
                while (xml.readNextStartElement())
                    entry.forms << readTsText(xml);
            } else {
                entry.forms << readTsText(xml);
            }
            entries << entry;
        }
    }
    return entries;
}

// The %1 ... %99 and %n a text fills in, once each.
inline QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%(n|L?[1-9][0-9]?)"));
    QSet<QString> found;
    for (const auto &m : re.globalMatch(text))
        found.insert(m.captured(1));
    return found;
}

// Whether the text names a key with "&" ("&&" is a plain ampersand).
inline bool hasAccelerator(const QString &text)
{
    QString rest = text;
    rest.remove(QStringLiteral("&&"));
    static const QRegularExpression re(QStringLiteral("&[^\\s&]"));
    return rest.contains(re);
}

// What is wrong with one message, empty when nothing.
inline QString entryFault(const TsEntry &e)
{
    if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
        return QStringLiteral("no longer in the program");
    if (e.type == QLatin1String("unfinished"))
        return QStringLiteral("not translated");
    if (e.forms.isEmpty())
        return QStringLiteral("not translated");
    for (const QString &form : e.forms) {
        if (form.trimmed().isEmpty() && !e.source.trimmed().isEmpty())
            return QStringLiteral("empty translation");
        if (placeholders(form) != placeholders(e.source))
            return QStringLiteral("placeholders differ: \"%1\"").arg(form);
        if (hasAccelerator(e.source) && !hasAccelerator(form))
            return QStringLiteral("accelerator (&) lost: \"%1\"").arg(form);
        // A translation that stops at the source's first line break loses
        // the rest of the message.
        if (form.count(QLatin1Char('\n')) != e.source.count(QLatin1Char('\n')))
            return QStringLiteral("lines differ: \"%1\"").arg(form);
    }
    return {};
}
