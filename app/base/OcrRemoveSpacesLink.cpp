#include "base/OcrRemoveSpacesLink.h"

#include "configuration/ConfStorage.h"

#include <QDebug>

OcrRemoveSpacesLink::OcrRemoveSpacesLink(QObject* dialog) : QObject(dialog)
{
    if (!connect(dialog, SIGNAL(sigRemoveSpacesChanged(bool)), this, SLOT(onRemoveSpacesChanged(bool)))) {
        qWarning().noquote()
            << "[OcrRemoveSpacesLink::OcrRemoveSpacesLink] Dialog has no remove-spaces signal";
    }
}

void OcrRemoveSpacesLink::onRemoveSpacesChanged(bool on)
{
    ConfStorage::instance()->set(QStringLiteral("System.Text Recognition.RemoveSpaces"), on);
}
