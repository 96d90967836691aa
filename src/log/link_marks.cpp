#include "log/link_marks.h"

#include "log/link_finder.h"
#include "log/log_pictures.h"

#include <QMap>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

#include <vector>

namespace nimb
{
namespace
{

/// A line in which links are looked for.
struct SearchedLine {
    QString text;
    std::vector<int> places;        ///< of its characters in the document, and behind the line
    QMap<qsizetype, QString> faces; ///< what its pictures stand for, by position in the text
};

/// Pictures are breaks, for no address holds one. But a picture right behind "mailto" is the colon of the address with
/// its first letter, as in "mailto:paul@example.org", and is read as such.
SearchedLine searchedLine(const QTextBlock &block)
{
    SearchedLine line;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QString alternative = alternativeText(fragment.charFormat());
        const bool isColon = !alternative.isEmpty() && line.text.endsWith(QLatin1String("mailto"), Qt::CaseInsensitive);
        const QString text = isColon ? alternative : fragment.text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!alternative.isEmpty() && !isColon)
                line.faces.insert(line.text.size() + i, alternative);
            line.places.push_back(fragment.position() + (isColon ? 0 : static_cast<int>(i)));
        }
        line.text += text;
    }
    line.places.push_back(block.position() + block.length() - 1);
    return line;
}

/// True when the link is the start of an address that names a user, whose colon and what follows became a picture, as
/// in "http://user:password@example.org".
bool beginsUserInfo(const SearchedLine &line, const Link &link)
{
    qsizetype at = link.start + link.length;
    const QString host = line.text.mid(link.start, link.length).section(QLatin1String("://"), 1);
    if (!line.faces.contains(at) || host.contains(u'/') || host.contains(u'?') || host.contains(u'#'))
        return false;
    for (; at < line.text.size() && !line.text[at].isSpace(); ++at) {
        const QString spoken = line.faces.value(at, QString(line.text[at]));
        if (spoken == QLatin1String("/"))
            return false;
        if (spoken == QLatin1String("@"))
            return true;
    }
    return false;
}

/// What is drawn against its direction is not what would be opened.
bool overridesDirection(const QString &line)
{
    return line.contains(QChar(0x202D)) || line.contains(QChar(0x202E));
}

/// Cheap, for nearly no line holds one.
bool mayHoldLink(const QString &line)
{
    return line.contains(QLatin1String("://")) || line.contains(QLatin1String("www."), Qt::CaseInsensitive)
        || line.contains(u'@') || line.contains(QLatin1String("mailto"), Qt::CaseInsensitive);
}

} // namespace

void markLinksOf(const QTextBlock &line, const QTextCharFormat &look)
{
    if (!mayHoldLink(line.text()) || overridesDirection(line.text()))
        return;
    QTextCursor cursor(line);
    const SearchedLine searched = searchedLine(line);
    for (const Link &link : findLinks(searched.text)) {
        if (beginsUserInfo(searched, link))
            continue;
        QTextCharFormat format = look;
        format.setAnchor(true);
        format.setAnchorHref(QString::fromLatin1(link.target.toEncoded()));
        format.setFontUnderline(true);
        cursor.setPosition(searched.places[static_cast<std::size_t>(link.start)]);
        cursor.setPosition(searched.places[static_cast<std::size_t>(link.start + link.length)],
                           QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
}

} // namespace nimb
