#include "wincapture/JuxToneMappingPass.h"

#include "capturecore/ShaderKernel.h"

#include <QFile>
#include <QSet>

namespace JuxToneMappingPass {

namespace {

QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

ToneMapping::Constants constantsFor(const JuxScreenInfo& info)
{
    ToneMapping::Constants c;
    c.ConvertType = info.hdrEnabled      ? ToneMapping::ConvertType_TonemappingSimple
                    : info.advancedColor ? ToneMapping::ConvertType_OnlyLinearToSrgb
                                         : ToneMapping::ConvertType_None;
    c.RotateAngle = 0;
    c.HDRPaperWhite = info.hdrWhiteBrightness;
    c.HDRMaximumNits = info.maxLuminance > 1000.0f ? info.maxLuminance : 1000.0f;
    c.SDRWhiteLevel = info.sdrWhiteLevel;
    return c;
}

ShaderPassDesc buildToneMappingPass(const JuxScreenInfo& info)
{
    ShaderPassDesc desc;
    const ToneMapping::Constants constants = constantsFor(info);
    const QString pixelSource = readResource(QStringLiteral(":/JuxWinCapture/PixelShader"));
    const QString vertexSource = readResource(QStringLiteral(":/JuxWinCapture/VertexShader"));
    if (compileShader(vertexSource, QStringLiteral("main"), QStringLiteral("vs_5_0"), desc.vertexShader) &&
        compileShader(pixelSource, QStringLiteral("main"), QStringLiteral("ps_5_0"), desc.pixelShader)) {
        desc.constants = constants.toBytes();
    }
    return desc;
}

bool compileShader(const QString& source, const QString& entryPoint, const QString& profile, QByteArray& code)
{
    code.clear();
    ShaderKernel::Stage stage;
    if (profile == QLatin1String("vs_5_0")) {
        stage = ShaderKernel::Stage::Vertex;
    } else if (profile == QLatin1String("ps_5_0")) {
        stage = ShaderKernel::Stage::Pixel;
    } else {
        return false;
    }
    static const QSet<QString> declarations = {
        QStringLiteral("input"),   QStringLiteral("output"), QStringLiteral("texture"),
        QStringLiteral("sampler"), QStringLiteral("int"),    QStringLiteral("float"),
        QStringLiteral("end"),
    };
    QString kernel;
    QString entry;
    bool inBlock = false;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (QString line : lines) {
        const int comment = line.indexOf(QLatin1String("//"));
        if (comment >= 0) {
            line.truncate(comment);
        }
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            continue;
        }
        const QString& keyword = words.first();
        if (keyword == QLatin1String("kernel")) {
            const QString wanted =
                stage == ShaderKernel::Stage::Vertex ? QStringLiteral("vertex") : QStringLiteral("pixel");
            if (words.size() != 3 || words[1] != wanted || !kernel.isEmpty()) {
                return false;
            }
            kernel = words[2];
        } else if (keyword == QLatin1String("entry")) {
            if (words.size() != 2 || !entry.isEmpty()) {
                return false;
            }
            entry = words[1];
        } else if (keyword == QLatin1String("cbuffer")) {
            if (words.size() != 3 || inBlock) {
                return false;
            }
            inBlock = true;
        } else if (keyword == QLatin1String("end")) {
            if (!inBlock) {
                return false;
            }
            inBlock = false;
        } else if (!declarations.contains(keyword)) {
            return false;
        }
    }
    if (inBlock || kernel.isEmpty() || entry != entryPoint || !ShaderKernel::isKnown(stage, kernel)) {
        return false;
    }
    code = ShaderKernel::code(stage, kernel);
    return true;
}

} // namespace JuxToneMappingPass
