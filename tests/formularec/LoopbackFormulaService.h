#pragma once

// The recognition service on a loopback server: a fresh network instance whose "FormulaRec"
// endpoint points at it, and the local key store in a folder of the test's own. Windows that
// sent requests must be gone before it is.
#include "network/JuxNetwork.h"
#include "support/LoopbackHttpServer.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace formulaservicetest {

class LoopbackFormulaService
{
public:
    static constexpr const char* kPath = "/api2/ai/ocr/latexformula";

    LoopbackFormulaService()
    {
        LocalStorage.init(mStoreDir.filePath(QStringLiteral("LocalStorage.data")));
        delete JuxNetwork::instance();
        JuxNetwork::EndpointInfo info;
        info.url = mServer.url(QString::fromLatin1(kPath));
        JuxNetwork::instance()->registerEndpoint(QStringLiteral("FormulaRec"), info);
    }
    ~LoopbackFormulaService() { delete JuxNetwork::instance(); }
    LoopbackFormulaService(const LoopbackFormulaService&) = delete;
    LoopbackFormulaService& operator=(const LoopbackFormulaService&) = delete;

    bool isReady() const { return mStoreDir.isValid() && mServer.isListening(); }
    velmo::test::LoopbackHttpServer& server() { return mServer; }
    void respond(const velmo::test::HttpResponse& response)
    {
        mServer.on(kPath, [response](const auto&) { return response; });
    }
    // {"result": formulas} to every request.
    void answer(const QJsonArray& formulas) { respond(velmo::test::HttpResponse::json(QJsonObject{{"result", formulas}})); }
    int requestCount() const { return mServer.requestCount(kPath); }
    QJsonObject firstRequestBody() const
    {
        const QList<velmo::test::HttpRequest> all = mServer.requests(kPath);
        return all.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(all.first().body).object();
    }

private:
    velmo::test::StoreFolder mStoreDir;
    velmo::test::LoopbackHttpServer mServer;
};

} // namespace formulaservicetest
