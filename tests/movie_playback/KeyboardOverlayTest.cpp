// The key overlay of playback: reading "keyboard.keymeta" (damaged and cut files included), the
// boxes built per frame from the key presses, and the boxes as drawn and read back.
#include "movie/playback/JuxPlaybackKeyboardTrack.h"

#include "support/LogCapture.h"
#include "support/OcrTextImage.h"
#include "support/ScopedCatalogue.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

struct Key
{
    int key;
    bool down;
    int frame;
};

QByteArray keyMeta(const QVector<Key>& keys, quint32 frameRate = 30, QSize area = QSize(640, 360),
                   quint32 declared = quint32(-1))
{
    QByteArray bytes(32, '\0');
    bytes.replace(0, 4, "JUXK");
    qToLittleEndian<quint32>(declared == quint32(-1) ? quint32(keys.size()) : declared, bytes.data() + 4);
    qToLittleEndian<quint32>(frameRate, bytes.data() + 8);
    qToLittleEndian<qint64>(qint64(keys.size()) * 12, bytes.data() + 16);
    qToLittleEndian<qint32>(area.width(), bytes.data() + 24);
    qToLittleEndian<qint32>(area.height(), bytes.data() + 28);
    for (const Key& k : keys) {
        QByteArray entry(12, '\0');
        qToLittleEndian<qint32>(k.key, entry.data());
        entry[4] = k.down ? 1 : 0;
        qToLittleEndian<qint32>(k.frame, entry.data() + 8);
        bytes += entry;
    }
    return bytes;
}

// A press and release of `key` at `frame`.
QVector<Key> tap(int key, int frame)
{
    return {{key, true, frame}, {key, false, frame}};
}

// Remembers the largest read asked of it: a reader must not ask for more than the file holds.
class WatchedBuffer : public QBuffer
{
public:
    qint64 largestRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        largestRead = qMax(largestRead, maxSize);
        return QBuffer::readData(data, maxSize);
    }
};

class KeyFolder
{
public:
    explicit KeyFolder(const QByteArray& bytes)
    {
        QFile file(dir.filePath(QStringLiteral("keyboard.keymeta")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString path() const { return dir.path(); }
    QTemporaryDir dir;
};

const KeyDisplayItem* itemAt(const QVector<KeyDisplayItem>& items, int frame)
{
    for (const KeyDisplayItem& item : items) {
        if (item.frame == frame) return &item;
    }
    return nullptr;
}

QVector<KeyDisplayItem> build(const QVector<Key>& keys, int frames = 400, KeyDisplayRules rules = {})
{
    QVector<KeyMetaFile::Entry> entries;
    for (const Key& k : keys) entries.append({k.key, k.down, k.frame});
    return KeyDisplayItems::build(entries, 30, frames, rules);
}

TEST(KeyMetaReading, RejectsWrongSizesAndAZeroFrameRate)
{
    const QByteArray good = keyMeta(tap(Qt::Key_A, 3));
    const struct
    {
        const char* what;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"well formed", good, true},
        {"no entries", keyMeta({}), true},
        {"one byte short", good.left(good.size() - 1), false},
        {"one byte long", good + 'x', false},
        {"frame rate 0", keyMeta(tap(Qt::Key_A, 3), 0), false},
        // 32 + 12 × 0x15555556 wraps to 40 bytes in 32 bits.
        {"count wrapping 32 bits", keyMeta({{Qt::Key_A, true, 1}}, 30, QSize(640, 360), 0x15555556u).left(40), false},
        {"count 2^32 - 1", keyMeta(tap(Qt::Key_A, 3), 30, QSize(640, 360), 0xFFFFFFFEu), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& c : cases) {
        WatchedBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        KeyMetaFile meta;
        EXPECT_EQ(KeyMetaFile::read(&buffer, &meta), c.accepted) << c.what;
        EXPECT_LE(buffer.largestRead, qMax(qint64(c.bytes.size()), qint64(32))) << c.what;
        if (c.accepted) {
            EXPECT_EQ(meta.header.frameRate, 30u);
            EXPECT_EQ(meta.header.width, 640);
            EXPECT_EQ(meta.header.height, 360);
        } else {
            EXPECT_TRUE(meta.entries.isEmpty()) << c.what;
        }
    }
}

TEST(KeyMetaReading, ReadsEntriesAsWritten)
{
    QBuffer buffer;
    buffer.setData(keyMeta({{Qt::Key_Control, true, 7}, {0, false, 9}, {Qt::Key_F5, false, 2147483647}}));
    buffer.open(QIODevice::ReadOnly);
    KeyMetaFile meta;
    ASSERT_TRUE(KeyMetaFile::read(&buffer, &meta));
    ASSERT_EQ(meta.entries.size(), 3);
    EXPECT_EQ(meta.entries[0].key, int(Qt::Key_Control));
    EXPECT_TRUE(meta.entries[0].down);
    EXPECT_EQ(meta.entries[0].frame, 7);
    EXPECT_EQ(meta.entries[1].key, 0);
    EXPECT_FALSE(meta.entries[1].down);
    EXPECT_EQ(meta.entries[2].key, int(Qt::Key_F5));
    EXPECT_EQ(meta.entries[2].frame, 2147483647);
}

TEST(KeyboardTrackFile, EveryCutOfTheFileIsASizeError)
{
    const QByteArray whole = keyMeta(tap(Qt::Key_Control, 2) + tap(Qt::Key_C, 3) + tap(Qt::Key_1, 4));
    for (int cut = 0; cut < whole.size(); ++cut) {
        KeyFolder folder(whole.left(cut));
        LogCapture log;
        JuxPlaybackKeyboardTrack track(folder.path(), 100, 1.0);
        EXPECT_EQ(track.errorText(), QStringLiteral("JuxPlaybackKeyboardTrack meta file size error: ") + folder.path())
            << "cut at " << cut;
        EXPECT_TRUE(track.items().isEmpty());
        EXPECT_FALSE(log.contains(folder.path())) << "the log names no user path";
        track.seekToFrame(3);
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        track.paint(&painter);
    }
    KeyFolder folder(whole);
    JuxPlaybackKeyboardTrack track(folder.path(), 100, 1.0);
    EXPECT_TRUE(track.errorText().isEmpty());
    EXPECT_EQ(track.trackName(), QStringLiteral("Keyboard"));
}

// The runs name the keys as the program's menus do in the interface language: in German the
// modifiers read "Shift+Ctrl" beside the key's own "Leertaste".
TEST(KeyRuns, NameTheKeysInTheInterfaceLanguage)
{
    const velmo::test::ScopedCatalogue german("de-de", true);
    ASSERT_TRUE(german.ok());
    const QVector<KeyDisplayItem> items = build({{Qt::Key_Shift, true, 5}, {Qt::Key_Control, true, 5},
                                                 {Qt::Key_Space, true, 6}, {Qt::Key_Space, false, 7}});
    const KeyDisplayItem* item = itemAt(items, 7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->run.text, QStringLiteral("Umschalt+Strg+Leertaste"));
}

TEST(KeyboardTrackFile, AMissingFileIsAnOpenError)
{
    QTemporaryDir dir;
    JuxPlaybackKeyboardTrack track(dir.path(), 100, 1.0);
    EXPECT_EQ(track.errorText(), QStringLiteral("JuxPlaybackKeyboardTrack open meta file failed: ") + dir.path());
}

TEST(KeyRuns, ComeFromThePressesOfEachFrame)
{
    const auto ctrl = Qt::Key_Control;
    const struct
    {
        const char* what;
        QVector<Key> keys;
        int frame;
        QString text;  // empty: nothing shown at that frame
        int kind;
        int count;
        QStringList history;
    } cases[] = {
        {"combination pressed twice",
         {{ctrl, true, 10}, {Qt::Key_C, true, 11}, {Qt::Key_C, false, 12}, {Qt::Key_C, true, 13}, {ctrl, false, 14}},
         14, "Ctrl+C", KeyRun::Combination, 2, {}},
        {"typed letters grow one box", tap(Qt::Key_H, 1) + tap(Qt::Key_E, 2) + tap(Qt::Key_L, 3) + tap(Qt::Key_L, 4) +
                                           tap(Qt::Key_O, 5),
         5, "HELLO", KeyRun::Typed, 1, {}},
        {"part of a word", tap(Qt::Key_H, 1) + tap(Qt::Key_E, 2) + tap(Qt::Key_L, 3), 2, "HE", KeyRun::Typed, 1, {}},
        {"modifier alone shown while held", {{Qt::Key_Shift, true, 5}}, 6, "Shift", KeyRun::Modifiers, 1, {}},
        {"modifier alone gone on release", {{Qt::Key_Shift, true, 5}, {Qt::Key_Shift, false, 8}}, 8, "", 0, 1, {}},
        {"held modifiers in fixed order", {{Qt::Key_Alt, true, 5}, {ctrl, true, 5}, {Qt::Key_Shift, true, 6}}, 6,
         "Shift+Ctrl+Alt", KeyRun::Modifiers, 1, {}},
        {"single key repeated", tap(Qt::Key_F5, 3) + tap(Qt::Key_F5, 4) + tap(Qt::Key_F5, 5), 5, "F5", KeyRun::Single,
         3, {}},
        {"another key pushes the run", tap(Qt::Key_F5, 3) + tap(Qt::Key_A, 4) + tap(Qt::Key_B, 5), 5, "AB",
         KeyRun::Typed, 1, {"F5"}},
        {"capture switched off hides presses", QVector<Key>{{0, false, 100}} + tap(Qt::Key_A, 101), 101, "", 0, 1, {}},
        {"capture switched on again", QVector<Key>{{0, false, 100}, {0, true, 102}} + tap(Qt::Key_A, 103), 103, "A",
         KeyRun::Typed, 1, {}},
        {"modifiers still count while capture is off",
         QVector<Key>{{0, false, 10}, {ctrl, true, 11}, {0, true, 12}} + tap(Qt::Key_V, 13), 13, "Ctrl+V",
         KeyRun::Combination, 1, {}},
        {"kept 3 s after frame 30: still at 120", tap(Qt::Key_F1, 30), 120, "F1", KeyRun::Single, 1, {}},
        {"kept 3 s after frame 30: gone at 121", tap(Qt::Key_F1, 30), 121, "", 0, 1, {}},
        {"entries out of order only change state", QVector<Key>{{ctrl, true, 20}, {Qt::Key_Shift, true, 5}} +
                                                       tap(Qt::Key_S, 21),
         21, "Shift+Ctrl+S", KeyRun::Combination, 1, {}},
    };
    for (const auto& c : cases) {
        const QVector<KeyDisplayItem> items = build(c.keys);
        const KeyDisplayItem* item = itemAt(items, c.frame);
        if (c.text.isEmpty()) {
            EXPECT_TRUE(!item || (item->run.kind == 0 && item->history.isEmpty())) << c.what;
            continue;
        }
        ASSERT_NE(item, nullptr) << c.what;
        EXPECT_EQ(item->run.text, c.text) << c.what;
        EXPECT_EQ(item->run.kind, c.kind) << c.what;
        EXPECT_EQ(item->run.count, c.count) << c.what;
        QStringList history;
        for (const KeyRun& run : item->history) history << run.text;
        EXPECT_EQ(history, c.history) << c.what;
    }
}

TEST(KeyRuns, ALongWordStartsANewBoxAfterTheRunLength)
{
    QVector<Key> keys;
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");
    for (int i = 0; i < letters.size(); ++i) keys += tap(letters.at(i).unicode(), 10 + i);
    const QVector<KeyDisplayItem> items = build(keys);
    const KeyDisplayItem* last = itemAt(items, 30);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->run.text, QStringLiteral("U"));
    ASSERT_EQ(last->history.size(), 1);
    EXPECT_EQ(last->history[0].text, letters.left(20));
}

TEST(KeyRuns, HistoryKeepsAtMostTheCountLessOne)
{
    QVector<Key> keys;
    const int singles[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7};
    for (int i = 0; i < 7; ++i) keys += tap(singles[i], 10 + i);
    for (int historyCount : {0, 1, 2, 5}) {
        KeyDisplayRules rules;
        rules.historyCount = historyCount;
        const QVector<KeyDisplayItem> items = build(keys, 400, rules);
        const KeyDisplayItem* item = itemAt(items, 16);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->run.text, QStringLiteral("F7"));
        const int kept = historyCount < 2 ? 0 : historyCount - 1;
        ASSERT_EQ(item->history.size(), kept) << historyCount;
        if (kept > 0) {
            EXPECT_EQ(item->history.last().text, QStringLiteral("F6"));
        }
    }
}

TEST(KeyRuns, ItemsCoverEveryShownFrameAndStopAfter)
{
    const QVector<KeyDisplayItem> items = build(tap(Qt::Key_F1, 30) + tap(Qt::Key_F2, 500));
    ASSERT_FALSE(items.isEmpty());
    for (int i = 1; i < items.size(); ++i) {
        EXPECT_LT(items[i - 1].frame, items[i].frame);
    }
    EXPECT_EQ(items.first().frame, 30);
    EXPECT_EQ(items.last().frame, 120);
    EXPECT_EQ(items.size(), 91);
    EXPECT_TRUE(build(tap(Qt::Key_F1, 30), 0).isEmpty());
}

class KeyboardTrackPainting : public ::testing::Test
{
protected:
    KeyOverlayStyle style(int pos, int kinds = 15)
    {
        KeyOverlayStyle s;
        s.font = QFont(QStringLiteral("DejaVu Sans"));
        s.fontSize = 24;
        s.displayPos = pos;
        s.showKeyType = kinds;
        return s;
    }

    QImage render(JuxPlaybackKeyboardTrack& track, int frame)
    {
        QImage image(640, 360, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        track.seekToFrame(frame);
        QPainter painter(&image);
        track.paint(&painter);
        return image;
    }

    // The rectangle of pixels that are no longer white.
    static QRect marked(const QImage& image)
    {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

    // The overlay on white, padded and enlarged.
    static QImage padded(const QImage& image, bool invert)
    {
        QImage part = image.copy(marked(image));
        if (invert) part.invertPixels();
        QImage page(part.size() + QSize(40, 40), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).drawImage(20, 20, part);
        return page.scaled(page.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // The inverted box of the modifiers: the columns that are mostly text colour.
    static QRect modifierBox(const QImage& image)
    {
        const QRect area = marked(image);
        QRect box;
        for (int x = area.left(); x <= area.right(); ++x) {
            int white = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) white += image.pixel(x, y) == qRgb(255, 255, 255);
            if (white * 2 > area.height()) box |= QRect(x, area.top(), 1, area.height());
        }
        return box;
    }

    // What tesseract reads from the overlay as drawn and inverted: the modifier box is dark on
    // light, the rest light on dark.
    static QStringList words(const QImage& image)
    {
        QStringList read;
        for (bool invert : {false, true}) {
            read << velmo::test::tesseractProgramWords(padded(image, invert), QStringLiteral("eng"));
        }
        return read;
    }
};

TEST_F(KeyboardTrackPainting, ShowsACombinationWithItsRepeatCount)
{
    KeyFolder folder(keyMeta({{Qt::Key_Control, true, 10}, {Qt::Key_C, true, 11}, {Qt::Key_C, false, 12},
                              {Qt::Key_C, true, 13}, {Qt::Key_Control, false, 14}}));
    JuxPlaybackKeyboardTrack track(folder.path(), 200, 1.0);
    ASSERT_TRUE(track.errorText().isEmpty());
    track.setStyle(style(1));
    const QImage image = render(track, 14);
    const QString text = words(image).join(QLatin1Char(' '));
    const QRect modifiers = modifierBox(image);
    ASSERT_FALSE(modifiers.isEmpty());
    EXPECT_LT(modifiers.right(), marked(image).center().x()) << "the modifiers come first";
    const QImage modifierPart = image.copy(modifiers);
    const QStringList modifierWords = velmo::test::tesseractProgramWords(
        modifierPart.scaled(modifierPart.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    EXPECT_TRUE(modifierWords.contains(QStringLiteral("Ctrl"))) << modifierWords.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("C"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("x2"))) << text.toStdString();
}

TEST_F(KeyboardTrackPainting, ShowsTypedLettersAboveOlderRuns)
{
    KeyFolder folder(keyMeta(tap(Qt::Key_F5, 5) + tap(Qt::Key_H, 10) + tap(Qt::Key_E, 11) + tap(Qt::Key_L, 12) +
                             tap(Qt::Key_L, 13) + tap(Qt::Key_O, 14)));
    JuxPlaybackKeyboardTrack track(folder.path(), 200, 1.0);
    track.setStyle(style(2));
    const QImage image = render(track, 14);
    const QStringList read = words(image);
    EXPECT_TRUE(read.contains(QStringLiteral("HELLO"))) << read.join(' ').toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("F5"))) << read.join(' ').toStdString();
    EXPECT_LT(read.indexOf(QStringLiteral("F5")), read.indexOf(QStringLiteral("HELLO"))) << "the older run is above";
}

TEST_F(KeyboardTrackPainting, PlacesTheStackByPosition)
{
    KeyFolder folder(keyMeta(tap(Qt::Key_F5, 5)));
    JuxPlaybackKeyboardTrack track(folder.path(), 200, 1.0);
    const int c = 4;
    for (int pos : {1, 2, 3}) {
        track.setStyle(style(pos));
        const QRect box = marked(render(track, 6));
        ASSERT_FALSE(box.isEmpty()) << pos;
        // The lowest box stands with its bottom edge c above the bottom.
        EXPECT_NEAR(box.bottom(), 360 - c - 1, 1) << pos;
        if (pos == 1) {
            EXPECT_NEAR(box.center().x(), 320, 1);
        }
        if (pos == 2) {
            EXPECT_NEAR(box.left(), c, 1);
        }
        if (pos == 3) {
            EXPECT_NEAR(box.right(), 640 - c - 1, 1);
        }
    }
}

TEST_F(KeyboardTrackPainting, KeepsTheRepeatCountInsideTheAreaOnTheRight)
{
    KeyFolder folder(keyMeta(tap(Qt::Key_F5, 5) + tap(Qt::Key_F5, 6) + tap(Qt::Key_F5, 7)));
    JuxPlaybackKeyboardTrack track(folder.path(), 200, 1.0);
    track.setStyle(style(2));
    const QRect onTheLeft = marked(render(track, 7));
    track.setStyle(style(3));
    const QRect onTheRight = marked(render(track, 7));
    // Box and count whole, as far from the right edge as the left stack is from the left one.
    EXPECT_EQ(onTheRight.size(), onTheLeft.size());
    EXPECT_EQ(640 - 1 - onTheRight.right(), onTheLeft.left());
}

TEST_F(KeyboardTrackPainting, DrawsOnlyTheShownKindsAndNothingAtFrameZero)
{
    KeyFolder folder(keyMeta(tap(Qt::Key_A, 0) + tap(Qt::Key_B, 1) + tap(Qt::Key_F5, 40)));
    JuxPlaybackKeyboardTrack track(folder.path(), 200, 1.0);
    track.setStyle(style(1, 14));
    EXPECT_TRUE(track.isPaintEnabled());
    EXPECT_TRUE(marked(render(track, 0)).isEmpty()) << "frame 0 always starts clear";
    EXPECT_TRUE(marked(render(track, 1)).isEmpty()) << "typed letters are not among kinds 14";
    EXPECT_FALSE(marked(render(track, 40)).isEmpty()) << "a function key is";
    track.setStyle(style(1, 0));
    EXPECT_FALSE(track.isPaintEnabled());
    track.setStyle(style(1, 15));
    EXPECT_FALSE(marked(render(track, 1)).isEmpty());
    EXPECT_TRUE(marked(render(track, 300)).isEmpty()) << "no item of its own";
    track.seekToFrame(1);
    EXPECT_EQ(track.nextFrame(), 2);
    track.resetOverlay();
    EXPECT_EQ(track.nextFrame(), -1);
}

TEST_F(KeyboardTrackPainting, ScalesWithThePixelRatio)
{
    KeyFolder folder(keyMeta(tap(Qt::Key_F5, 5)));
    JuxPlaybackKeyboardTrack small(folder.path(), 200, 1.0);
    JuxPlaybackKeyboardTrack large(folder.path(), 200, 2.0);
    small.setStyle(style(2));
    large.setStyle(style(2));
    const QRect a = marked(render(small, 6));
    const QRect b = marked(render(large, 6));
    EXPECT_NEAR(double(b.height()) / a.height(), 2.0, 0.25);
}

} // namespace
