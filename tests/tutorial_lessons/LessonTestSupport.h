#pragma once

#include "tutorial/engine/SceneGraphic.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTranslator>
#include <QWidget>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace lessontest {

// The lesson as a window shows it, on an opaque white page. Child by child: rendering the
// whole lesson at once misplaces children with a graphics effect (the result window's fade).
inline QImage onPage(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (QWidget* child : widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect visible = child->geometry().intersected(widget.rect());
        if (child->isHidden() || visible.isEmpty()) {
            continue;
        }
        QImage layer(visible.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        child->render(&layer, QPoint(), QRegion(visible.translated(-child->pos())), QWidget::DrawChildren);
        const auto* graphic = qobject_cast<const SceneGraphic*>(child);
        painter.setCompositionMode(graphic != nullptr ? graphic->compositionMode()
                                                      : QPainter::CompositionMode_SourceOver);
        painter.drawImage(visible.topLeft(), layer);
    }
    return image;
}

// The lesson's own pieces of one class, in creation order.
template <typename T> QList<T*> pieces(QWidget& lesson)
{
    return lesson.findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
}

// How many pixels differ by more than the tolerance in a channel, leaving out the squares of
// that size in the image's four corners.
inline int differingPixels(const QImage& a, const QImage& b, int tolerance, int corner = 0)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inCornerRow = y < corner || y >= a.height() - corner;
            if (inCornerRow && (x < corner || x >= a.width() - corner)) {
                continue;
            }
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            const bool same = std::abs(p.red() - q.red()) <= tolerance &&
                              std::abs(p.green() - q.green()) <= tolerance &&
                              std::abs(p.blue() - q.blue()) <= tolerance;
            count += same ? 0 : 1;
        }
    }
    return count;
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

// Replaces chosen texts of one context, for translations longer than the source.
class ReplacingTranslator : public QTranslator
{
public:
    ReplacingTranslator(const char* context, std::map<std::string, QString> texts)
        : m_context(context), m_texts(std::move(texts))
    {
    }

    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (m_context != context) {
            return QString();
        }
        const auto found = m_texts.find(source);
        return found == m_texts.end() ? QString() : found->second;
    }
    bool isEmpty() const override { return false; }

private:
    std::string m_context;
    std::map<std::string, QString> m_texts;
};

// Installs a translator for the scope and delivers the language change at once.
class TranslatorScope
{
public:
    explicit TranslatorScope(QTranslator& translator) : m_translator(translator)
    {
        QCoreApplication::installTranslator(&m_translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~TranslatorScope()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private:
    QTranslator& m_translator;
};

} // namespace lessontest
