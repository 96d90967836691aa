#include "log/rich_text_log.h"

#include "base/limits.h"
#include "log/RTFSubClass.h"
#include "log/emoticon_face.h"
#include "log/emoticons.h"
#include "log/log_pictures.h"
#include "log/metafile.h"
#include "recorders.h"
#include "widgets/muted_colour.h"

#include <gmock/gmock.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <set>

namespace nimb
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class RichTextLogTest : public testing::Test
{
protected:
    RichTextLogTest()
    {
        log.resize(300, 120);
        log.show();
        QCoreApplication::processEvents();
    }
    void lines(int count)
    {
        for (int i = 0; i < count; ++i)
            appendText(log, QStringLiteral("line %1\r\n").arg(i), 0x0000FF);
        log.writeGathered();
        QCoreApplication::processEvents();
    }
    void append(const char *text, Colour colour = 0)
    {
        appendText(log, QString::fromUtf8(text), colour);
        log.writeGathered();
    }
    /// A message body behind its prefix, as conversations write it.
    void message(const char *body)
    {
        appendText(log, QStringLiteral("Ann> "), 0xC00000);
        AddTextWithEmoticons(log, QString::fromUtf8(body), 0xC00000);
        appendText(log, QStringLiteral("\r\n"), 0xC00000);
        log.writeGathered();
    }
    std::vector<std::string> links()
    {
        std::vector<std::string> found;
        for (QTextBlock line = log.document()->begin(); line.isValid(); line = line.next()) {
            for (auto it = line.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                const std::string href = format.anchorHref().toStdString();
                if (format.isAnchor() && (found.empty() || found.back() != href))
                    found.push_back(href);
            }
        }
        return found;
    }
    QPoint placeOf(const char *text)
    {
        QTextCursor cursor = log.document()->find(QString::fromUtf8(text));
        EXPECT_FALSE(cursor.isNull()) << text;
        cursor.setPosition(cursor.selectionStart() + 1);
        return log.cursorRect(cursor).center();
    }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
    bool atEnd() { return log.verticalScrollBar()->value() == log.verticalScrollBar()->maximum(); }
    QColor colourAt(int block)
    {
        return log.document()->findBlockByNumber(block).begin().fragment().charFormat().foreground().color();
    }

    RichTextLogEdit log;
};

TEST_F(RichTextLogTest, ColoursAreBlueGreenRedFromTheHighByte)
{
    EXPECT_EQ(screenColour(0xC08001), QColor(0x01, 0x80, 0xC0));
    EXPECT_EQ(logColour(QColor(0x01, 0x80, 0xC0)), 0xC08001u);
    append("x", 0x0000C0);
    EXPECT_EQ(colourAt(0), QColor(192, 0, 0));
}

TEST_F(RichTextLogTest, FollowsNewTextOnlyWhileTheReaderIsAtTheEnd)
{
    lines(100);
    EXPECT_TRUE(atEnd());
    log.verticalScrollBar()->setValue(20);
    lines(10);
    EXPECT_EQ(log.verticalScrollBar()->value(), 20);
    log.verticalScrollBar()->setValue(log.verticalScrollBar()->maximum());
    lines(10);
    EXPECT_TRUE(atEnd());
}

TEST_F(RichTextLogTest, CrLfIsOneLineBreak)
{
    append("a\r\nb");
    EXPECT_EQ(log.document()->blockCount(), 2);
    EXPECT_EQ(log.toPlainText(), QStringLiteral("a\nb"));
}

TEST_F(RichTextLogTest, AFullLogDropsAThousandOfItsOldestLines)
{
    lines(limits::logLines - 1);
    EXPECT_EQ(log.document()->blockCount(), limits::logLines);
    append("last\r\n");
    EXPECT_EQ(log.document()->blockCount(), limits::logLines - limits::logLinesDropped);
    EXPECT_EQ(log.document()->firstBlock().text(), QStringLiteral("line 1001"));
    EXPECT_EQ(log.document()->lastBlock().previous().text(), QStringLiteral("last"));
}

TEST_F(RichTextLogTest, AFullLogKeepsTheReadersPlace)
{
    lines(limits::logLines - 1);
    QScrollBar &bar = *log.verticalScrollBar();
    bar.setValue(bar.maximum() / 2);
    const QString read = log.cursorForPosition(QPoint(2, 2)).block().text();
    lines(1);
    ASSERT_EQ(log.document()->blockCount(), limits::logLines - limits::logLinesDropped);
    EXPECT_EQ(log.cursorForPosition(QPoint(2, 2)).block().text(), read);
    EXPECT_FALSE(log.isAtItsEnd());
    bar.setValue(2);
    log.dropOldestTenth();
    EXPECT_EQ(log.cursorForPosition(QPoint(2, 2)).blockNumber(), 0) << "what was read has gone";
    EXPECT_FALSE(log.isAtItsEnd());
}

TEST_F(RichTextLogTest, AFullLogOfLongLinesDropsTheOldest)
{
    const QString line = QString(7990, u'x') + QStringLiteral("\r\n");
    for (int i = 0; i < 520; ++i) {
        appendText(log, line, 0);
        if (i % 100 == 0)
            log.writeGathered();
    }
    log.writeGathered();
    EXPECT_LE(log.document()->characterCount(), limits::logCharacters);
    EXPECT_GE(log.document()->characterCount(), limits::logCharacters * 9 / 10);
}

TEST_F(RichTextLogTest, AFullLogOfPicturesDropsTheOldest)
{
    const QString body = QStringLiteral(":) ").repeated(limits::messagePictures);
    const int messages = limits::logPictures / limits::messagePictures;
    for (int i = 0; i < messages; ++i)
        message(body.toUtf8().constData());
    EXPECT_EQ(log.document()->blockCount(), messages + 1);
    message(":)");
    const qsizetype pictures = log.toPlainText().count(QChar(QChar::ObjectReplacementCharacter));
    EXPECT_LE(pictures, limits::logPictures);
    EXPECT_GE(pictures, limits::logPictures * 9 / 10 - limits::messagePictures); // whole lines go
    EXPECT_TRUE(log.document()->lastBlock().previous().text().startsWith(QStringLiteral("Ann> ")));
}

/// Where the first character of a line stands, and of what a narrow window has broken off it.
TEST_F(RichTextLogTest, WhatContinuesALineStandsFurtherInThanALineOfItsOwn)
{
    message("first\r\nBen> I never said this");
    message("second");
    append("--- a status line ---\r\n");
    std::vector<qreal> lefts;
    for (QTextBlock line = log.document()->begin(); line.next().isValid(); line = line.next())
        lefts.push_back(line.layout()->lineAt(0).x());
    ASSERT_EQ(lefts.size(), 4u);
    EXPECT_GT(lefts[1], lefts[0] + 10);
    EXPECT_EQ(lefts[2], lefts[0]);
    EXPECT_EQ(lefts[3], lefts[0]);
    EXPECT_EQ(log.toPlainText(),
              QStringLiteral("Ann> first\nBen> I never said this\nAnn> second\n--- a status line ---\n"));
}

TEST_F(RichTextLogTest, WhatDoesNotFitIntoALineStandsFurtherInToo)
{
    message(("blanks" + std::string(200, ' ') + "Ben> I never said this").c_str());
    const QTextLayout &layout = *log.document()->begin().layout();
    ASSERT_GE(layout.lineCount(), 2);
    EXPECT_GT(layout.lineAt(1).x(), layout.lineAt(0).x() + 10);
    log.clear();
    message("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\r\n\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
    const QTextBlock continued = log.document()->findBlockByNumber(1);
    ASSERT_EQ(continued.textDirection(), Qt::RightToLeft);
    EXPECT_EQ(continued.blockFormat().indent(), 1) << "at the right";
}

TEST_F(RichTextLogTest, ASentenceOfTheProgramIsWrittenItsWayWhateverNameBeginsIt)
{
    appendText(log, QStringLiteral("--- \u05D3\u05E0\u05D4 went online ---\r\n"), colours::presence);
    log.setSelMessage(LogMessage{.writer = QStringLiteral("Ann"), .time = QDateTime::currentDateTime()});
    message("\u05E9\u05DC\u05D5\u05DD");
    log.writeGathered();
    EXPECT_EQ(log.document()->findBlockByNumber(0).textDirection(), Qt::LeftToRight);
    EXPECT_EQ(log.document()->findBlockByNumber(0).text(), QStringLiteral("--- \u05D3\u05E0\u05D4 went online ---"));
    const QTextBlock written = log.document()->findBlockByNumber(1);
    EXPECT_EQ(written.blockFormat().layoutDirection(), Qt::LayoutDirectionAuto) << "as it was written";
}

TEST_F(RichTextLogTest, TheFirstLineThatAFullLogKeepsLooksAsItDid)
{
    for (int i = 0; i < limits::logLines / 2; ++i)
        message("one\r\ntwo");
    log.writeGathered();
    const QTextBlock first = log.document()->firstBlock();
    EXPECT_LT(log.document()->blockCount(), limits::logLines);
    EXPECT_EQ(first.blockFormat().textIndent() < 0, first.text().startsWith(QStringLiteral("Ann> ")));
}

TEST_F(RichTextLogTest, ReadersMarkTextWithoutChangingWhereNewTextGoes)
{
    lines(3);
    log.selectAll();
    append("end");
    EXPECT_EQ(log.toPlainText(), QStringLiteral("line 0\nline 1\nline 2\nend"));
}

TEST_F(RichTextLogTest, NothingCanBeTypedOrUndone)
{
    lines(1);
    log.setFocus();
    QTest::keyClicks(&log, QStringLiteral("abc"));
    log.undo();
    EXPECT_EQ(log.toPlainText(), QStringLiteral("line 0\n"));
}

TEST_F(RichTextLogTest, ADarkGroundLightensTheColoursKeepingTheirHue)
{
    append("x\r\n", 0xC00000);
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    log.setPalette(dark);
    const QColor old = colourAt(0);
    EXPECT_GE(contrast(old, QColor(30, 30, 30)), 4.5);
    EXPECT_NEAR(old.hsvHueF(), QColor(0, 0, 192).hsvHueF(), 0.01);
    append("y", 0xC00000);
    EXPECT_EQ(colourAt(1), old);
    log.setPalette(QPalette(Qt::lightGray));
    EXPECT_EQ(colourAt(0), QColor(0, 0, 192));
}

TEST_F(RichTextLogTest, WhatHasTheTextColourOfTheDesktopFollowsIt)
{
    const auto desktop = [this](const QColor &ground, const QColor &text) {
        QPalette palette;
        palette.setColor(QPalette::Base, ground);
        palette.setColor(QPalette::WindowText, text);
        log.setPalette(palette);
    };
    desktop(Qt::white, Qt::black);
    append("own\r\n", logColour(Qt::black));
    append("other's\r\n", 0xC00000);
    desktop(QColor(30, 30, 30), Qt::white);
    EXPECT_EQ(colourAt(0), QColor(Qt::white));
    append("own again\r\n", logColour(Qt::white));
    desktop(Qt::white, Qt::black);
    EXPECT_EQ(colourAt(0), QColor(Qt::black));
    EXPECT_EQ(colourAt(2), QColor(Qt::black));
    EXPECT_EQ(colourAt(1), QColor(0, 0, 192)) << "this one is meant as it is";
}

TEST_F(RichTextLogTest, ABurstGoesInAtOnce)
{
    lines(1);
    QSignalSpy changes(&log, &QTextEdit::textChanged);
    for (int i = 0; i < 100; ++i)
        appendText(log, QStringLiteral("more\r\n"), 0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes.count() > 0; }));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(log.document()->blockCount(), 102);
}

TEST_F(RichTextLogTest, TheLengthCountsWhatIsGathered)
{
    EXPECT_EQ(log.textLength(), 0);
    appendText(log, QStringLiteral("a\r\nb"), 0);
    appendPicture(log, emoticonFragment(3), QStringLiteral(":)"));
    EXPECT_EQ(log.textLength(), 4) << "a line break and a picture are one character each";
    log.writeGathered();
    EXPECT_EQ(log.textLength(), 4);
    appendText(log, QStringLiteral("\uFDD0\uFDD1"), 0);
    log.clear();
    EXPECT_EQ(log.textLength(), 0) << "what was gathered is cleared, too";
    log.writeGathered();
    EXPECT_EQ(log.toPlainText(), QString());
}

TEST_F(RichTextLogTest, NoCharacterIsTakenForAFrame)
{
    append("a\uFDD0b\uFDD1c");
    EXPECT_EQ(log.toPlainText(), QStringLiteral("a\uFFFDb\uFFFDc"));
}

TEST_F(RichTextLogTest, TheCaretMayStandBeforeTheEnd)
{
    appendText(log, QStringLiteral("one three"), 0);
    log.setSelStart(4);
    log.setSelText(QStringLiteral("two "));
    log.setSelStart(1000);
    log.setSelText(QStringLiteral("!"));
    log.writeGathered();
    EXPECT_EQ(log.toPlainText(), QStringLiteral("one two three!"));
}

TEST_F(RichTextLogTest, ASelectionDoesNotGrowWithNewText)
{
    append("kept");
    log.selectAll();
    append(" and more");
    EXPECT_EQ(log.textCursor().selectedText(), QStringLiteral("kept"));
    log.clear();
    append("again");
    log.selectAll();
    append(" and more");
    EXPECT_EQ(log.textCursor().selectedText(), QStringLiteral("again"));
}

TEST_F(RichTextLogTest, MarkupIsText)
{
    append("<b>x</b> <img src='file:///etc/passwd'> &amp;\r\n");
    EXPECT_EQ(log.toPlainText(), QStringLiteral("<b>x</b> <img src='file:///etc/passwd'> &amp;\n"));
    EXPECT_EQ(log.document()->firstBlock().begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
}

TEST_F(RichTextLogTest, AnEmoticonIsAPictureWithItsText)
{
    message("Hi :-)) there");
    EXPECT_EQ(log.document()->firstBlock().text(), QStringLiteral("Ann> Hi \uFFFC there"));
    QTextCursor cursor = log.document()->find(QString(QChar::ObjectReplacementCharacter));
    const QTextCharFormat format = cursor.charFormat();
    EXPECT_TRUE(format.isImageFormat());
    EXPECT_EQ(alternativeText(format), QStringLiteral(":-))"));
}

TEST_F(RichTextLogTest, AFragmentThatIsNoPictureShowsItsText)
{
    appendPicture(log, QStringLiteral("{\\rtf1 evil}"), QStringLiteral(":)"));
    log.writeGathered();
    EXPECT_EQ(log.toPlainText(), QStringLiteral(":)"));
}

TEST_F(RichTextLogTest, AReaderCopiesTheTextsOfThePictures)
{
    message("one :) two ;-p:D");
    append("next");
    log.selectAll();
    log.copy();
    EXPECT_EQ(clipboard(), QStringLiteral("Ann> one :) two ;-p:D\nnext"));
    const QMimeData *const copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_FALSE(copied->hasHtml());
    EXPECT_FALSE(copied->hasFormat(QStringLiteral("application/vnd.oasis.opendocument.text")));
}

TEST_F(RichTextLogTest, PartOfALineIsCopiedAsItIs)
{
    message("one :) two");
    QTextCursor cursor = log.textCursor();
    cursor.setPosition(7);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    log.setTextCursor(cursor);
    log.copy();
    EXPECT_EQ(clipboard(), QStringLiteral("e :) t"));
}

TEST_F(RichTextLogTest, AScreenReaderReadsTheNamesOfThePictures)
{
    message("one :) two");
    message("three");
    QAccessibleInterface *const reader = QAccessible::queryAccessibleInterface(&log);
    ASSERT_TRUE(reader && reader->textInterface());
    EXPECT_EQ(reader->text(QAccessible::Value), QStringLiteral("Ann> one smiling face two\nAnn> three\n"));
    EXPECT_TRUE(reader->state().readOnly);
    QAccessibleTextInterface &text = *reader->textInterface();
    EXPECT_EQ(text.characterCount(), 26);
    int start = 0, end = 0;
    EXPECT_EQ(text.textAtOffset(3, QAccessible::ParagraphBoundary, &start, &end),
              QStringLiteral("Ann> one smiling face two"));
    EXPECT_EQ(text.textAtOffset(9, QAccessible::CharBoundary, &start, &end), QStringLiteral("smiling face"));
    EXPECT_EQ(text.textAfterOffset(9, QAccessible::LineBoundary, &start, &end).trimmed(), QStringLiteral("Ann> three"));
    EXPECT_EQ(text.textBeforeOffset(20, QAccessible::LineBoundary, &start, &end).trimmed(),
              QStringLiteral("Ann> one smiling face two"));
    text.setSelection(0, 5, 10);
    EXPECT_EQ(text.selectionCount(), 1);
    log.copy();
    EXPECT_EQ(clipboard(), QStringLiteral("one :)"));
    const QRect picture = text.characterRect(9);
    EXPECT_EQ(picture.width(), log.fontMetrics().height());
    EXPECT_EQ(text.offsetAtPoint(picture.center() - QPoint(2, 0)), 9);
}

TEST_F(RichTextLogTest, AScreenReaderHearsANewMessageOnce)
{
    log.setLinkDetection(true);
    message("before");
    log.writeGathered();
    const QSignalSpy told(&log, &RichTextLogEdit::toldReaders);
    message("nobody listens");
    log.writeGathered();
    EXPECT_EQ(told.count(), 0);
    QAccessible::setActive(true);
    log.markNew();
    log.setSelMessage(LogMessage{.writer = QStringLiteral("Ann"), .time = QDateTime({2026, 11, 21}, {9, 5})});
    message("look :) at http://example.org");
    log.setSelMessage({});
    log.writeGathered();
    QCoreApplication::processEvents();
    log.unmarkNew();
    log.resize(500, 300);
    QAccessible::setActive(false);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told[0][0].toString(), QStringLiteral("Ann> look smiling face at http://example.org\n"));
}

TEST_F(RichTextLogTest, FacesAreDrawnForEveryScaleAtTheHeightOfTheLetters)
{
    for (const LogPictures::Scale &scale : {LogPictures::Scale{1, 1, 15}, LogPictures::Scale{1.5, 1, 15},
                                            LogPictures::Scale{2, 1.5, 22}, LogPictures::Scale{1, 1, 40}}) {
        LogPictures pictures([&] { return scale; }, nullptr);
        const std::optional<QTextImageFormat> format = pictures.format(emoticonFragment(3), QStringLiteral(":)"));
        ASSERT_TRUE(format);
        EXPECT_EQ(faceOf(*format), 3U);
        const QSizeF size = pictures.intrinsicSize(nullptr, 0, *format);
        const int side = qRound(scale.letterHeight * scale.deviceRatio);
        EXPECT_EQ(size * scale.deviceRatio, QSizeF(side, side));
        QImage screen(100, 100, QImage::Format_ARGB32_Premultiplied);
        screen.fill(Qt::transparent);
        QImage wanted = screen;
        screen.setDevicePixelRatio(scale.deviceRatio);
        QPainter onScreen(&screen);
        pictures.drawObject(&onScreen, QRectF(QPointF(6, 4), size), nullptr, 0, *format);
        onScreen.end();
        screen.setDevicePixelRatio(1);
        QImage face(side, side, QImage::Format_ARGB32_Premultiplied);
        face.fill(Qt::transparent);
        QPainter onFace(&face);
        paintFace(onFace, QRectF(face.rect()), 3);
        onFace.end();
        QPainter(&wanted).drawImage(QPointF(6, 4) * scale.deviceRatio, face);
        EXPECT_EQ(screen, wanted) << "drawn for this size, not enlarged: " << side;
        EXPECT_NE(qAlpha(screen.pixel(qRound(6 * scale.deviceRatio) + side / 2, qRound(4 * scale.deviceRatio) + 2)), 0);
        EXPECT_EQ(qAlpha(screen.pixel(qRound(6 * scale.deviceRatio), qRound(4 * scale.deviceRatio))), 0)
            << "the ground shows through";
    }
}

TEST_F(RichTextLogTest, NineFacesDifferAndHaveNames)
{
    std::vector<QImage> drawn;
    std::set<QString> names;
    for (std::size_t face = 1; face <= 9; ++face) {
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintFace(painter, QRectF(image.rect()), face);
        painter.end();
        EXPECT_EQ(std::ranges::count(drawn, image), 0) << face;
        drawn.push_back(image);
        names.insert(faceName(face));
    }
    EXPECT_EQ(names.size(), 9U);
    EXPECT_EQ(names.count(QString()), 0U);
}

TEST_F(RichTextLogTest, AFloodOfPicturesIsDrawnFromNineImages)
{
    for (int i = 0; i < 200; ++i)
        message(":) :( ;) :D :p ;p :| :)) :((");
    EXPECT_EQ(log.document()->blockCount(), 201);
}

TEST_F(RichTextLogTest, LinksAreFoundAcrossThePiecesOfALine)
{
    log.setLinkDetection(true);
    message("look: http://example.org/a_(b), or www.example.net!");
    EXPECT_THAT(links(), ElementsAre("http://example.org/a_(b)", "http://www.example.net"));
    EXPECT_EQ(log.document()->firstBlock().text(),
              QStringLiteral("Ann> look: http://example.org/a_(b), or www.example.net!"));
}

TEST_F(RichTextLogTest, LinksAreFoundOnlyInCompleteLines)
{
    log.setLinkDetection(true);
    append("http://exam");
    EXPECT_THAT(links(), IsEmpty());
    append("ple.org");
    EXPECT_THAT(links(), IsEmpty());
    append("/x\r\nhttp://next");
    EXPECT_THAT(links(), ElementsAre("http://example.org/x"));
    append(".org\r\n");
    EXPECT_THAT(links(), ElementsAre("http://example.org/x", "http://next.org"));
}

TEST_F(RichTextLogTest, LinksAreFoundInEveryLineOfABurst)
{
    log.setLinkDetection(true);
    for (int i = 0; i < 3; ++i)
        appendText(log, QStringLiteral("http://host%1/\r\n").arg(i), 0);
    log.writeGathered();
    EXPECT_THAT(links(), ElementsAre("http://host0/", "http://host1/", "http://host2/"));
}

TEST_F(RichTextLogTest, WithoutDetectionThereAreNoLinks)
{
    message("http://example.org");
    log.setLinkDetection(true);
    message("http://example.net");
    log.setLinkDetection(false);
    message("http://example.com");
    EXPECT_THAT(links(), ElementsAre("http://example.net"));
}

TEST_F(RichTextLogTest, APictureEndsALink)
{
    log.setLinkDetection(true);
    message("http://example.org:D");
    EXPECT_THAT(links(), ElementsAre("http://example.org"));
}

TEST_F(RichTextLogTest, APictureInUserInfoDoesNotMakeALinkOfTheUser)
{
    log.setLinkDetection(true);
    message("http://user:pw@example.org/ http://user:Dx@example.org http://user:secret@example.org");
    EXPECT_THAT(links(), IsEmpty());
    message("http://example.org/a:p@home http://example.org :p me@home");
    EXPECT_THAT(links(), ElementsAre("http://example.org/a", "http://example.org"));
}

TEST_F(RichTextLogTest, ALineDrawnAgainstItsDirectionHasNoLinks)
{
    log.setLinkDetection(true);
    message("\xE2\x80\xAE"
            "abc :) http://example.org/moc.knab//:ptth");
    message("\xE2\x80\xAD"
            "http://example.org");
    EXPECT_THAT(links(), IsEmpty());
}

TEST_F(RichTextLogTest, APictureMayBeTheColonOfAMailAddress)
{
    log.setLinkDetection(true);
    message("mailto:paul@example.org");
    message("write to mailto:Dora@example.org, please");
    EXPECT_THAT(links(), ElementsAre("mailto:paul@example.org", "mailto:Dora@example.org"));
}

TEST_F(RichTextLogTest, LinksAreUnderlinedInTheirOwnColour)
{
    log.setLinkDetection(true);
    append("http://example.org\r\n", 0x0000FF);
    const QTextCharFormat format = log.document()->firstBlock().begin().fragment().charFormat();
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_EQ(format.foreground().color(), log.palette().color(QPalette::Link));
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Link, QColor(0, 0, 255));
    log.setPalette(dark);
    EXPECT_GE(contrast(colourAt(0), QColor(30, 30, 30)), 4.5);
    EXPECT_THAT(links(), ElementsAre("http://example.org"));
}

TEST_F(RichTextLogTest, OnlyTheLeftButtonOnALinkPressesIt)
{
    log.setLinkDetection(true);
    message("see http://example.org/x here");
    QSignalSpy pressed(&log, &RichTextLogEdit::linkPressed);
    QTest::mousePress(log.viewport(), Qt::LeftButton, {}, placeOf("see"));
    QTest::mouseRelease(log.viewport(), Qt::LeftButton, {}, placeOf("example"));
    QTest::mouseClick(log.viewport(), Qt::RightButton, {}, placeOf("example"));
    QTest::mouseClick(log.viewport(), Qt::MiddleButton, {}, placeOf("example"));
    EXPECT_EQ(pressed.count(), 0);
    QTest::mousePress(log.viewport(), Qt::LeftButton, {}, placeOf("example"));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.front().front().toUrl(), QUrl(QStringLiteral("http://example.org/x")));
}

TEST_F(RichTextLogTest, ALinkUnderThePointerShowsAHandAndItsWholeAddress)
{
    log.setLinkDetection(true);
    message("see www.example.org/\xC3\xA9 here");
    QTest::mouseMove(log.viewport(), placeOf("example"));
    EXPECT_EQ(log.viewport()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(log.viewport()->toolTip(), QStringLiteral("http://www.example.org/%C3%A9"));
    QTest::mouseMove(log.viewport(), placeOf("see"));
    EXPECT_EQ(log.viewport()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(log.viewport()->toolTip(), QString());
}

TEST_F(RichTextLogTest, ACommandIsAskedForByItsNameAndIsNoLinkToBeOpened)
{
    log.setLinkDetection(true);
    appendText(log, QStringLiteral("ask the "), 0);
    appendCommand(log, QStringLiteral("doctor"), 0, QStringLiteral("networkDoctor"));
    appendText(log, QStringLiteral(" now #networkDoctor\r\n"), 0);
    log.writeGathered();
    EXPECT_EQ(log.toPlainText(), QStringLiteral("ask the doctor now #networkDoctor\n"));
    QSignalSpy links(&log, &RichTextLogEdit::linkPressed), commands(&log, &RichTextLogEdit::commandPressed);
    QTest::mouseMove(log.viewport(), placeOf("doctor"));
    EXPECT_EQ(log.viewport()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(log.viewport()->toolTip(), QString());
    QTest::mousePress(log.viewport(), Qt::RightButton, {}, placeOf("doctor"));
    QTest::mousePress(log.viewport(), Qt::LeftButton, {}, placeOf("now"));
    QTest::mousePress(log.viewport(), Qt::LeftButton, {}, placeOf("#network"));
    EXPECT_EQ(commands.count(), 0);
    QTest::mousePress(log.viewport(), Qt::LeftButton, {}, placeOf("doctor"));
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands.front().front().toString(), QStringLiteral("networkDoctor"));
    EXPECT_EQ(links.count(), 0);
}

TEST_F(RichTextLogTest, WhatIsNewIsMarkedByPaintAlone)
{
    lines(3);
    const QString before = log.toPlainText();
    const auto picture = [this] { return log.viewport()->grab().toImage(); };
    log.markNew();
    EXPECT_EQ(log.toPlainText(), before);
    appendText(log, QStringLiteral("unread\r\n"), 0);
    log.writeGathered();
    EXPECT_EQ(log.toPlainText(), before + QStringLiteral("unread\n"));
    const QImage marked = picture();
    log.unmarkNew();
    EXPECT_EQ(log.toPlainText(), before + QStringLiteral("unread\n"));
    EXPECT_NE(picture(), marked);
    log.markNew();
    log.clear();
    lines(4);
    const QImage cleared = picture();
    log.unmarkNew();
    EXPECT_EQ(picture(), cleared) << "nothing is new in an emptied log";
}

TEST_F(RichTextLogTest, TellsWhenItsReaderHasComeToTheEnd)
{
    lines(100);
    EXPECT_TRUE(log.isAtItsEnd());
    QSignalSpy reached(&log, &RichTextLogEdit::endReached);
    log.verticalScrollBar()->setValue(20);
    EXPECT_FALSE(log.isAtItsEnd());
    lines(1);
    EXPECT_EQ(reached.count(), 0);
    log.verticalScrollBar()->setValue(log.verticalScrollBar()->maximum());
    EXPECT_TRUE(log.isAtItsEnd());
    EXPECT_EQ(reached.count(), 1);
}

TEST_F(RichTextLogTest, AMixedScriptHostIsShownInPunycodeBeforeTheClick)
{
    log.setLinkDetection(true);
    message("http://ex\xD0\xB0mple.org/");
    QTest::mouseMove(log.viewport(), placeOf("mple"));
    EXPECT_EQ(log.viewport()->toolTip(), QStringLiteral("http://xn--exmple-4nf.org/"));
}

TEST_F(RichTextLogTest, TheMenuCopiesSelectsAndZooms)
{
    log.setLinkDetection(true);
    message("http://example.org/x");
    QContextMenuEvent event(QContextMenuEvent::Mouse, placeOf("example"),
                            log.viewport()->mapToGlobal(placeOf("example")));
    QCoreApplication::sendEvent(log.viewport(), &event);
    auto *const menu = log.findChild<QMenu *>(QStringLiteral("logMenu"));
    ASSERT_TRUE(menu);
    std::vector<std::string> captions;
    for (const QAction *const action : menu->actions()) {
        if (!action->isSeparator())
            captions.push_back(action->text().section(u'\t', 0, 0).remove(u'&').toStdString());
    }
    EXPECT_THAT(captions,
                ElementsAre("Copy", "Copy Link Address", "Select All", "Find...", "Save Conversation As...", "Print...",
                            "Zoom In", "Zoom Out", "Normal Size"));
    EXPECT_FALSE(menu->actions().at(0)->isEnabled()) << "nothing is selected";
    menu->actions().at(1)->trigger();
    EXPECT_EQ(clipboard(), QStringLiteral("http://example.org/x"));
    menu->actions().at(2)->trigger();
    EXPECT_TRUE(log.textCursor().hasSelection());
    menu->close();
}

TEST_F(RichTextLogTest, KeysAndWheelZoomWithinReason)
{
    message("a :) picture");
    log.activateWindow();
    log.setFocus();
    const qreal normal = log.font().pointSizeF();
    QTest::keyClick(&log, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(log.font().pointSizeF(), normal + 1);
    QTest::keyClick(&log, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&log, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(log.font().pointSizeF(), normal - 1);
    QTest::keyClick(&log, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(log.font().pointSizeF(), normal);
    const auto wheel = [this](int eighths) {
        QWheelEvent event(QPointF(5, 5), log.viewport()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, eighths),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(log.viewport(), &event);
    };
    wheel(60);
    EXPECT_EQ(log.font().pointSizeF(), normal) << "half a notch";
    wheel(60);
    EXPECT_EQ(log.font().pointSizeF(), normal + 1);
    wheel(120 * 1000);
    EXPECT_EQ(log.font().pointSizeF(), 48);
    wheel(-120);
    EXPECT_EQ(log.font().pointSizeF(), 47) << "turning back works at once";
    wheel(-120 * 1000);
    EXPECT_EQ(log.font().pointSizeF(), 5);
    log.zoom(0);
    EXPECT_EQ(log.font().pointSizeF(), normal);
}

TEST_F(RichTextLogTest, PicturesGrowWithTheLetters)
{
    log.setSelFont({QStringLiteral("DejaVu Sans"), 10, QString()});
    message(":)");
    const auto pictureWidth = [this] {
        QTextCursor cursor = log.document()->find(QString(QChar::ObjectReplacementCharacter));
        cursor.setPosition(cursor.selectionStart());
        const int left = log.cursorRect(cursor).left();
        cursor.movePosition(QTextCursor::NextCharacter);
        return log.cursorRect(cursor).left() - left;
    };
    EXPECT_EQ(pictureWidth(), log.fontMetrics().height());
    log.zoom(10);
    EXPECT_EQ(log.font().pointSizeF(), 20);
    EXPECT_EQ(pictureWidth(), log.fontMetrics().height());
}

TEST_F(RichTextLogTest, FollowsABurstThatBringsTheScrollBar)
{
    for (int before = 0; before < 12; ++before) {
        log.clear();
        lines(before);
        for (int i = 0; i < 200; ++i)
            appendText(
                log, QStringLiteral("a line that is broken where the scroll bar takes its room, number %1\r\n").arg(i),
                0);
        log.writeGathered();
        EXPECT_TRUE(QTest::qWaitFor([this] { return atEnd(); }, 2000)) << before << " lines before";
        lines(1);
        EXPECT_TRUE(QTest::qWaitFor([this] { return atEnd(); }, 2000)) << before << " lines before";
    }
}

TEST_F(RichTextLogTest, FollowsWhileItIsZoomedToTheLargestLetters)
{
    lines(3000);
    for (int points = 1; points <= 60; ++points)
        log.zoom(points);
    EXPECT_TRUE(QTest::qWaitFor([this] { return atEnd(); }, 5000));
    lines(500);
    EXPECT_TRUE(QTest::qWaitFor([this] { return atEnd(); }, 5000));
}

TEST_F(RichTextLogTest, ZoomingKeepsTheReaderAtTheEnd)
{
    lines(200);
    log.zoom(6);
    QCoreApplication::processEvents();
    EXPECT_TRUE(atEnd());
}

TEST_F(RichTextLogTest, ResizingKeepsTheReaderAtTheEnd)
{
    lines(200);
    log.resize(200, 60);
    QCoreApplication::processEvents();
    EXPECT_TRUE(atEnd());
}

class LinkHooks : public testing::Test
{
protected:
    /// A window with a log and an address in it.
    struct Window {
        Window()
        {
            log.resize(300, 100);
            parent.show();
        }
        void fill()
        {
            appendText(log, QStringLiteral("http://example.org\r\n"), 0);
            log.writeGathered();
        }
        void press()
        {
            QTextCursor cursor(log.document());
            cursor.setPosition(9);
            QTest::mouseClick(log.viewport(), Qt::LeftButton, {}, log.cursorRect(cursor).center());
        }
        QWidget parent;
        RichTextLogEdit log{&parent};
    };

    test::RecorderLinks links;
    RTFSubClass hooks{links};
};

TEST_F(LinkHooks, AHookedLogOpensWhatIsPressed)
{
    Window window;
    hooks.HookRichText(window.log, window.parent);
    window.fill();
    window.press();
    EXPECT_THAT(links.opened, ElementsAre("http://example.org"));
}

TEST_F(LinkHooks, ALinkThatNothingOpensSaysSo)
{
    Window window;
    hooks.HookRichText(window.log, window.parent);
    window.fill();
    links.hasHandler = false;
    window.press();
    const auto *const box = window.parent.findChild<QMessageBox *>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Nothing on this computer opens http://example.org."));
    EXPECT_TRUE(box->isVisible());
}

TEST_F(LinkHooks, ALinkWhoseHandlerFailsLaterSaysSo)
{
    Window window;
    hooks.HookRichText(window.log, window.parent);
    window.fill();
    window.press();
    EXPECT_FALSE(window.parent.findChild<QMessageBox *>());
    links.failsLater();
    const auto *const box = window.parent.findChild<QMessageBox *>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Nothing on this computer opens http://example.org."));
}

TEST_F(LinkHooks, AFailureThatComesWhenTheWindowHasGoneHurtsNobody)
{
    auto window = std::make_unique<Window>();
    hooks.HookRichText(window->log, window->parent);
    window->fill();
    window->press();
    hooks.UnhookRichText(window->log);
    window.reset();
    links.failsLater();
}

TEST_F(LinkHooks, ClosingOneWindowDoesNotDisturbTheOthers)
{
    Window first, second, third;
    for (Window *const window : {&first, &second, &third}) {
        hooks.HookRichText(window->log, window->parent);
        window->fill();
    }
    hooks.UnhookRichText(second.log);
    second.press();
    EXPECT_THAT(links.opened, IsEmpty());
    first.press();
    third.press();
    EXPECT_THAT(links.opened, ElementsAre("http://example.org", "http://example.org"));
    EXPECT_TRUE(hooks.isHooked(first.log));
    EXPECT_FALSE(hooks.isHooked(second.log));
}

TEST_F(LinkHooks, EntriesAreBlankedAndNeverUsedAgain)
{
    Window window;
    hooks.HookRichText(window.log, window.parent);
    hooks.UnhookRichText(window.log);
    hooks.UnhookRichText(window.log);
    EXPECT_EQ(hooks.count(), 1u);
    hooks.HookRichText(window.log, window.parent);
    EXPECT_EQ(hooks.count(), 2u);
    window.fill();
    window.press();
    EXPECT_THAT(links.opened, ElementsAre("http://example.org")) << "hooked once, opened once";
}

TEST_F(LinkHooks, AnUnhookedLogFindsNoNewLinks)
{
    Window window;
    hooks.HookRichText(window.log, window.parent);
    hooks.UnhookRichText(window.log);
    window.fill();
    EXPECT_FALSE(window.log.document()->firstBlock().begin().fragment().charFormat().isAnchor());
}

TEST_F(LinkHooks, ALongLinkIsOpenedUpToTheLengthOfItsBuffer)
{
    Window window;
    window.log.resize(20000, 100);
    window.parent.resize(20000, 100);
    hooks.HookRichText(window.log, window.parent);
    appendText(window.log, QStringLiteral("http://x/") + QString(2000, u'a') + QStringLiteral("\r\n"), 0);
    window.log.writeGathered();
    window.press();
    EXPECT_THAT(links.opened, ElementsAre("http://x/" + std::string(1014, 'a')));
}

TEST_F(LinkHooks, ALinkThatGrowsWhenItIsEncodedIsOpenedWhole)
{
    Window window;
    hooks.HookRichText(window.log, window.parent);
    appendText(window.log, QStringLiteral("http://host/") + QString(300, QChar(0x0436)) + QStringLiteral("\r\n"), 0);
    window.log.writeGathered();
    window.press();
    std::string address = "http://host/";
    for (int letter = 0; letter < 300; ++letter)
        address += "%D0%B6";
    EXPECT_THAT(links.opened, ElementsAre(address));
}

TEST_F(LinkHooks, ALinkThatIsCutBehindADotIsOpened)
{
    Window window;
    hooks.HookRichText(window.log, window.parent);
    appendText(window.log, QStringLiteral("http://x/") + QString(1013, u'a') + QStringLiteral(".html\r\n"), 0);
    window.log.writeGathered();
    window.press();
    EXPECT_THAT(links.opened, ElementsAre("http://x/" + std::string(1013, 'a') + "."));
}

TEST(MutedColour, IsReadableOnEveryGround)
{
    for (const QColor ground : {QColor(Qt::white), QColor(Qt::black), QColor(49, 54, 59), QColor(239, 240, 241)}) {
        QPalette palette;
        palette.setColor(QPalette::Base, ground);
        palette.setColor(QPalette::Text, ground.lightness() > 128 ? Qt::black : Qt::white);
        EXPECT_GE(contrast(mutedTextColour(palette), ground), 4.5);
    }
}

TEST(MutedColour, StandsOutMoreWhereThePaletteIsOfHighContrast)
{
    for (const auto &[text, ground] : {std::pair(Qt::black, Qt::white), std::pair(Qt::white, Qt::black)}) {
        QPalette palette;
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
            palette.setColor(role, ground);
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
            palette.setColor(role, text);
        EXPECT_GE(contrast(mutedTextColour(palette), ground), 7);
        EXPECT_GE(contrast(contrastingOn(QColor(160, 160, 160), palette), ground), 7);
        EXPECT_GE(contrast(contrastingOn(QColor(0, 0, 192), palette), ground), 7);
    }
}

TEST(ReadableOn, LeavesTheColoursOfLogsAloneOnWhite)
{
    for (const QColor colour : {QColor(160, 160, 160), QColor(128, 128, 128), QColor(0, 0, 192), QColor(0, 128, 192)})
        EXPECT_EQ(readableOn(colour, Qt::white), colour);
    EXPECT_GE(contrast(readableOn(Qt::white, Qt::white), Qt::white), 4.5);
}

} // namespace
} // namespace nimb
