#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QColor>
#include <QJsonObject>

// What was applied around an image: nothing, a shadow or a border.
enum PostImageProcessModules {
    PostImageProcessNone = 0,
    PostImageProcessShadow = 1,
    PostImageProcessBorder = 2,
};

// The shadow or border of an image, kept as the JSON object it travels in.
class JUXUTILS_EXPORT ImageBorderParams
{
public:
    ImageBorderParams() = default;
    explicit ImageBorderParams(const QJsonObject& object) : m_object(object) {}

    PostImageProcessModules getModule() const;
    void setModule(PostImageProcessModules module);
    // Shadow radius or border width in logical pixels.
    double getStrength() const;
    void setStrength(double strength);
    // Invalid when absent; the alpha is not kept.
    QColor getColor() const;
    void setColor(const QColor& color);

    const QJsonObject& toJsonObject() const { return m_object; }
    bool isEmpty() const { return m_object.isEmpty(); }
    bool operator==(const ImageBorderParams& other) const { return m_object == other.m_object; }

private:
    QJsonObject m_object;
};
