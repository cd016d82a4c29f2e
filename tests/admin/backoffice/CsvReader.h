#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// A strict RFC 4180 reader for checking what the exports wrote: a quoted empty
// field is an empty text, an unquoted empty field is Null.
inline QList<QList<QVariant>> readCsv(const QString &text, QString *error = nullptr)
{
    QList<QList<QVariant>> rows;
    QList<QVariant> row;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto fail = [&](const char *why) {
        if (error)
            *error = QString::fromLatin1(why) + QStringLiteral(" at %1").arg(i);
        return QList<QList<QVariant>>();
    };
    while (i < n) {
        QVariant field;
        if (text[i] == QLatin1Char('"')) {
            QString s;
            ++i;
            for (;;) {
                if (i >= n)
                    return fail("unterminated quote");
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        s += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                s += text[i++];
            }
            field = s;
        } else {
            QString s;
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r')) {
                if (text[i] == QLatin1Char('"') || text[i] == QLatin1Char('\n'))
                    return fail("quote or bare line feed in an unquoted field");
                s += text[i++];
            }
            if (!s.isEmpty())
                field = s;
        }
        row.append(field);
        if (i < n && text[i] == QLatin1Char(',')) {
            ++i;
            continue;
        }
        if (i + 1 < n && text[i] == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n')) {
            i += 2;
            rows.append(row);
            row.clear();
            continue;
        }
        if (i >= n)
            return fail("last line without CR LF");
        return fail("stray character");
    }
    return rows;
}
