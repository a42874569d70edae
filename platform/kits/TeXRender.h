#pragma once

#include "platform/kits/TeXGlobal.h"

#include <QByteArray>

#include <memory>

namespace velmo::kits {
struct TypesetPicture;
}

namespace tex {

class Graphics2D;

// One typeset formula: its whole-pixel size and its outlines, drawn in the foreground colour.
class VELMO_TEX_EXPORT TeXRender
{
public:
    explicit TeXRender(const velmo::kits::TypesetPicture& picture);
    ~TeXRender();
    TeXRender(const TeXRender&) = delete;
    TeXRender& operator=(const TeXRender&) = delete;

    int getWidth() const;
    int getHeight() const;
    color getForeground() const { return m_foreground; }
    void setForeground(color c) { m_foreground = c; }
    // Draws the formula with the top left of its box at (x, y).
    void draw(Graphics2D& g2, int x, int y);
    // The whole picture as a standalone SVG document, in "currentColor".
    QByteArray svg() const;

private:
    std::unique_ptr<velmo::kits::TypesetPicture> m_picture;
    color m_foreground = 0xff000000;
};

} // namespace tex
