// The canonical WAV header: its fields, and lengths that do not fit 32 bits.
#include "WavTestSupport.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace WavHeaderTest {

TEST(WavHeader, HoldsTheFormatAndBothLengths)
{
    const QByteArray header = WavHeader::build(pcmFormat(2, 48000, 16), 1000);
    ASSERT_EQ(header.size(), WavHeader::kSize);
    EXPECT_TRUE(WavHeader::isCanonical(header));
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.wav"));
    ASSERT_TRUE(writeBytes(path, header + QByteArray(1000, '\1')));
    const WavContents wav = readWav(path);
    EXPECT_TRUE(wav.sizesMatchFile());
    EXPECT_EQ(wav.format, pcmFormat(2, 48000, 16));
    EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 28), 192000u);
    EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 32), 4u);
}

struct LengthCase
{
    quint64 dataLength;
    quint32 riffField;
    quint32 dataField;
};

class WavHeaderLengths : public testing::TestWithParam<LengthCase>
{
};

TEST_P(WavHeaderLengths, SaturateInsteadOfWrappingAround)
{
    const LengthCase c = GetParam();
    const QByteArray built = WavHeader::build(pcmFormat(2, 44100), c.dataLength);
    EXPECT_EQ(qFromLittleEndian<quint32>(built.constData() + 4), c.riffField);
    EXPECT_EQ(qFromLittleEndian<quint32>(built.constData() + 40), c.dataField);

    // Finalising an open file writes the same two fields and leaves the position at the end.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(WavHeader::write(&buffer, pcmFormat(2, 44100)));
    buffer.write(QByteArray(8, '\0'));
    ASSERT_TRUE(WavHeader::finalise(&buffer, c.dataLength));
    EXPECT_EQ(buffer.pos(), WavHeader::kSize + 8);
    EXPECT_EQ(qFromLittleEndian<quint32>(buffer.data().constData() + 4), c.riffField);
    EXPECT_EQ(qFromLittleEndian<quint32>(buffer.data().constData() + 40), c.dataField);
}

INSTANTIATE_TEST_SUITE_P(Lengths, WavHeaderLengths,
                         testing::Values(LengthCase{0, 36, 0}, LengthCase{1000, 1036, 1000},
                                         LengthCase{0xFFFFFFFFull - 36, 0xFFFFFFFFu, 0xFFFFFFFFu - 36},
                                         LengthCase{0xFFFFFFFFull - 35, 0xFFFFFFFFu, 0xFFFFFFFFu - 35},
                                         LengthCase{0xFFFFFFFFull, 0xFFFFFFFFu, 0xFFFFFFFFu},
                                         LengthCase{0x100000000ull, 0xFFFFFFFFu, 0xFFFFFFFFu},
                                         LengthCase{5ull << 30, 0xFFFFFFFFu, 0xFFFFFFFFu}));

TEST(WavHeader, RecognisesOnlyTheCanonicalLayout)
{
    const QByteArray good = WavHeader::build(pcmFormat(1, 8000), 0);
    QByteArray longFmt = good;
    qToLittleEndian<quint32>(18, longFmt.data() + 16);
    QByteArray listChunk = good;
    listChunk.replace(36, 4, "LIST");
    const QByteArray rifx = QByteArray("RIFX") + good.mid(4);
    for (const QByteArray& bad : {good.left(43), rifx, longFmt, listChunk})
        EXPECT_FALSE(WavHeader::isCanonical(bad)) << bad.toHex().toStdString();
}

} // namespace WavHeaderTest
