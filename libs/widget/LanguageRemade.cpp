#include "widget/LanguageRemade.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace {

constexpr const char* kMarked = "velmoRemadeOnLanguageChange";

} // namespace

void LanguageRemade::mark(QObject* object)
{
    if (object) {
        object->setProperty(kMarked, true);
    }
}

void LanguageRemade::dropMarked(QObject* owner)
{
    if (!owner) {
        return;
    }
    QList<QPointer<QObject>> marked;
    for (QObject* child : owner->findChildren<QObject*>()) {
        if (child->property(kMarked).toBool()) {
            marked << child;
        }
    }
    // A marked child of a marked parent goes with it.
    for (const QPointer<QObject>& object : marked) {
        delete object.data();
    }
}
