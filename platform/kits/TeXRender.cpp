#include "TeXRender.h"

#include "platform/kits/Graphics2D.h"
#include "platform/kits/TypesetEngine.h"

namespace tex {

Graphics2D::~Graphics2D() = default;

TeXRender::TeXRender(const velmo::kits::TypesetPicture& picture)
    : m_picture(std::make_unique<velmo::kits::TypesetPicture>(picture))
{
}

TeXRender::~TeXRender() = default;

int TeXRender::getWidth() const
{
    return m_picture->width;
}

int TeXRender::getHeight() const
{
    return m_picture->height;
}

void TeXRender::draw(Graphics2D& g2, int x, int y)
{
    g2.drawPicture(*m_picture, x, y, m_foreground);
}

QByteArray TeXRender::svg() const
{
    return m_picture->svg;
}

} // namespace tex
