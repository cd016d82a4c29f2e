#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vanto::fit {

// The English a program shown in another language must not show: the
// English source texts of the program's catalogues (.ts) and the words of
// the English survey catalogue. A text the other language writes the same
// way (a name, "No", "%1:%2") is not English, nor is one on the short list
// of names allowed.
class EnglishTexts
{
public:
    // tsFiles: the program's Qt Linguist catalogues; english and other: the
    // words of the two survey catalogues.
    EnglishTexts(const QStringList &tsFiles, const QStringList &english, const QStringList &other,
                 const QStringList &allowed);

    // The English the text (as read) shows, empty when none: a whole English
    // text or line, an English text with its blanks filled in, a sentence of
    // English inside it, or a date or time written the English way.
    QString englishIn(const QString &text) const;

    int count() const { return int(m_whole.size()); }

private:
    bool isEnglish(const QString &line) const;

    QSet<QString> m_whole;
    QSet<QString> m_other;
    QSet<QString> m_allowed;
    QList<QRegularExpression> m_filled;
    QStringList m_sentences;
};

// The texts of the Desc columns of every catalogue table of a survey file
// made in the language.
QStringList catalogueWords(const QString &language, const QString &folder);

} // namespace vanto::fit
