#pragma once

#include <QImage>
#include <QPainter>
#include <QTranslator>
#include <QWidget>

#include <set>
#include <string>

namespace lessontest {

// The lesson as a window shows it, on an opaque white page.
inline QImage onPage(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Marks every text of the named translation contexts with a leading "~".
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(std::set<std::string> contexts) : m_contexts(std::move(contexts)) {}

    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (m_contexts.count(context) != 0) {
            return QStringLiteral("~") + QString::fromUtf8(source);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    std::set<std::string> m_contexts;
};

} // namespace lessontest
