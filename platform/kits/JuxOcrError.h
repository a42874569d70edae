#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QMetaType>
#include <QString>

namespace JuxOcr {

// Why a recognition did not give a result.
class VELMOPLATFORMKITS_EXPORT JuxOcrError
{
public:
    enum Code
    {
        NoError = 0,
        InvalidImage,
        ModelMissing,
        EngineInitFailed,
        RecognitionFailed,
        Cancelled
    };

    JuxOcrError() = default;
    JuxOcrError(Code code, const QString& detail) : m_code(code), m_detail(detail) {}

    Code code() const { return m_code; }
    bool isError() const { return m_code != NoError; }
    const QString& detail() const { return m_detail; }
    // A sentence for the log and the user; names no user path.
    QString toString() const;

private:
    Code m_code = NoError;
    QString m_detail;
};

} // namespace JuxOcr

Q_DECLARE_METATYPE(JuxOcr::JuxOcrError)
