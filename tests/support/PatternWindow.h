#pragma once

#include <QImage>
#include <QWidget>

namespace velmo::test {

// A borderless top-level window, placed where asked without a window manager, that shows a
// known image pixel for pixel.
class PatternWindow : public QWidget
{
public:
    PatternWindow(const QRect& geometry, const QImage& picture);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // A picture with a different colour at every pixel (opaque).
    static QImage makePattern(QSize size, int seed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

} // namespace velmo::test
