#include "capturecore/ShaderKernel.h"

#include <QList>

namespace ShaderKernel {

namespace {
const QByteArray kMagic = QByteArrayLiteral("velmo-kernel/1");

QByteArray stageName(Stage stage)
{
    return stage == Stage::Vertex ? QByteArrayLiteral("vertex") : QByteArrayLiteral("pixel");
}
} // namespace

bool isKnown(Stage stage, const QString& name)
{
    if (stage == Stage::Vertex) {
        return name == QLatin1String("passthrough");
    }
    return name == QLatin1String("tonemap");
}

QByteArray code(Stage stage, const QString& name)
{
    return kMagic + ' ' + stageName(stage) + ' ' + name.toUtf8();
}

std::optional<Reference> parse(const QByteArray& code)
{
    const QList<QByteArray> parts = code.split(' ');
    if (parts.size() != 3 || parts[0] != kMagic) {
        return std::nullopt;
    }
    Reference ref{Stage::Vertex, QString::fromUtf8(parts[2])};
    if (parts[1] == stageName(Stage::Pixel)) {
        ref.stage = Stage::Pixel;
    } else if (parts[1] != stageName(Stage::Vertex)) {
        return std::nullopt;
    }
    if (!isKnown(ref.stage, ref.name)) {
        return std::nullopt;
    }
    return ref;
}

} // namespace ShaderKernel
