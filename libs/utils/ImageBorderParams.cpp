#include "utils/ImageBorderParams.h"

namespace {
const QString kModule = QStringLiteral("module");
const QString kStrength = QStringLiteral("strength");
const QString kColor = QStringLiteral("color");
} // namespace

PostImageProcessModules ImageBorderParams::getModule() const
{
    return static_cast<PostImageProcessModules>(m_object.value(kModule).toInt(0));
}

void ImageBorderParams::setModule(PostImageProcessModules module)
{
    m_object.insert(kModule, static_cast<int>(module));
}

double ImageBorderParams::getStrength() const
{
    return m_object.value(kStrength).toDouble(0);
}

void ImageBorderParams::setStrength(double strength)
{
    m_object.insert(kStrength, strength);
}

QColor ImageBorderParams::getColor() const
{
    if (!m_object.contains(kColor)) {
        return {};
    }
    return QColor(m_object.value(kColor).toString());
}

void ImageBorderParams::setColor(const QColor& color)
{
    m_object.insert(kColor, color.name());
}
