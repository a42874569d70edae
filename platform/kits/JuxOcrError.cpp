#include "platform/kits/JuxOcrError.h"

#include <QCoreApplication>

namespace JuxOcr {

QString JuxOcrError::toString() const
{
    QString text;
    switch (m_code) {
    case NoError:
        return QString();
    case InvalidImage:
        text = QCoreApplication::translate("JuxOcr", "The image is empty or too small to recognize");
        break;
    case ModelMissing:
        text = QCoreApplication::translate("JuxOcr", "The language model is missing");
        break;
    case EngineInitFailed:
        text = QCoreApplication::translate("JuxOcr", "The recognition engine could not load its model");
        break;
    case RecognitionFailed:
        text = QCoreApplication::translate("JuxOcr", "The recognition engine failed");
        break;
    case Cancelled:
        text = QCoreApplication::translate("JuxOcr", "The recognition was canceled");
        break;
    }
    return m_detail.isEmpty() ? text : text + QStringLiteral(": ") + m_detail;
}

} // namespace JuxOcr
