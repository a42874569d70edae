#pragma once

#include "formularec/JuxFormulaRecInterface.h"

#include <QPointer>

class JuxNetworkReply;

// The recognition client over the "FormulaRec" service endpoint.
class JUXFORMULAREC_EXPORT FormulaRectApi : public JuxFormulaRecInterface
{
    Q_OBJECT
public:
    explicit FormulaRectApi(QObject* parent = nullptr);

    void recognize(const QImage& image) override;

    // Requests started from now on wait this long per attempt; 0 puts back the normal minute.
    static void setRequestTimeoutForTest(int timeoutMs);

private:
    void onReplyFinished(JuxNetworkReply* reply, const QByteArray& data);
    void onReplyError(JuxNetworkReply* reply, const QString& message);

    JuxNetworkReply* m_runningReply = nullptr; // deletes itself once it has signalled
};
