#include "wincapture/JuxToneMappingPass.h"

#include "capturecore/ShaderKernel.h"
#include "capturecore/ShaderPass.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(ToneMappingPass, ConstantsFromTheMonitor)
{
    struct Case
    {
        bool advanced, hdr;
        float maxLuminance;
        int convertType;
        float maxNits;
    };
    const Case cases[] = {
        {false, false, 1000, 0, 1000}, {true, false, 1000, 1, 1000}, {true, true, 1000, 2, 1000},
        {true, true, 600, 2, 1000},    {true, true, 1500, 2, 1500},
    };
    for (const Case& c : cases) {
        JuxScreenInfo info;
        info.advancedColor = c.advanced;
        info.hdrEnabled = c.hdr;
        info.maxLuminance = c.maxLuminance;
        info.sdrWhiteLevel = 200.0f;
        const ToneMapping::Constants k = JuxToneMappingPass::constantsFor(info);
        EXPECT_EQ(k.ConvertType, c.convertType);
        EXPECT_EQ(k.RotateAngle, 0);
        EXPECT_FLOAT_EQ(k.HDRMaximumNits, c.maxNits);
        EXPECT_FLOAT_EQ(k.HDRPaperWhite, 80.0f);
        EXPECT_FLOAT_EQ(k.SDRWhiteLevel, 200.0f);
    }
}

TEST(ToneMappingPass, BuiltFromTheLibraryResources)
{
    JuxScreenInfo info;
    info.advancedColor = true;
    info.hdrEnabled = true;
    const ShaderPassDesc desc = JuxToneMappingPass::buildToneMappingPass(info);
    EXPECT_EQ(desc.constants, JuxToneMappingPass::constantsFor(info).toBytes());
    ShaderPass pass(desc);
    EXPECT_TRUE(pass.init());
    EXPECT_TRUE(pass.hasPixelStage());
}

TEST(ToneMappingPass, CompilerIsStrict)
{
    QFile file(QStringLiteral(":/JuxWinCapture/PixelShader"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pixel = QString::fromUtf8(file.readAll());
    QByteArray code;
    ASSERT_TRUE(
        JuxToneMappingPass::compileShader(pixel, QStringLiteral("main"), QStringLiteral("ps_5_0"), code));
    EXPECT_EQ(code, ShaderKernel::code(ShaderKernel::Stage::Pixel, QStringLiteral("tonemap")));

    struct Case
    {
        const char* what;
        QString source;
        const char* entry;
        const char* profile;
    };
    const Case cases[] = {
        {"vertex profile for a pixel kernel", pixel, "main", "vs_5_0"},
        {"other entry point", pixel, "start", "ps_5_0"},
        {"unknown profile", pixel, "main", "ps_4_0"},
        {"unknown kernel", QStringLiteral("kernel pixel blur\nentry main\n"), "main", "ps_5_0"},
        {"unknown statement", pixel + QStringLiteral("\nfloat4 x = 1;\ndiscard\n"), "main", "ps_5_0"},
        {"open block", QStringLiteral("kernel pixel tonemap\nentry main\ncbuffer b b0\n"), "main", "ps_5_0"},
        {"empty source (unreadable resource)", QString(), "main", "ps_5_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray out = "stale";
        EXPECT_FALSE(JuxToneMappingPass::compileShader(c.source, QString::fromLatin1(c.entry),
                                                       QString::fromLatin1(c.profile), out));
        EXPECT_TRUE(out.isEmpty());
    }
}
