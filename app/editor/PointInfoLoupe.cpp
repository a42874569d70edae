#include "editor/PointInfoLoupe.h"

#include <QDebug>

namespace {
PointInfoLoupe::Maker& maker()
{
    static PointInfoLoupe::Maker m;
    return m;
}
} // namespace

PointInfoLoupe::PointInfoLoupe(QWidget* parent) : QWidget(parent) {}

PointInfoLoupe::~PointInfoLoupe() = default;

void PointInfoLoupe::setMaker(Maker m)
{
    maker() = std::move(m);
}

PointInfoLoupe* PointInfoLoupe::create(QWidget* parent, TrigerGraphicScene* scene)
{
    if (!maker()) {
        qInfo() << "[PointInfoLoupe::create] loupe not available";
        return nullptr;
    }
    return maker()(parent, scene);
}
