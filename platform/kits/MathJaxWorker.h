#pragma once

#include "platform/kits/JsonLineProcess.h"
#include "platform/kits/TypesetEngine.h"

namespace velmo::kits {

// MathJax 3 run by Node.js in one long-lived worker process ("formula-worker/formula-worker.js"
// beside the program, with its node_modules), spoken to in JSON lines. A worker that does not
// answer in time is killed and started again; one that died stays down until `start`.
class VELMO_TYPESET_EXPORT MathJaxWorker : public TypesetEngine
{
public:
    // The worker script beside the program and Node.js from PATH.
    MathJaxWorker();
    // For tests: another interpreter or script.
    MathJaxWorker(const QString& nodeProgram, const QString& script);
    ~MathJaxWorker() override;

    bool start() override;
    bool isRunning() const override;
    TypesetResult typeset(const TypesetRequest& request) override;
    TypesetResult toMathML(const QString& latex, bool display) override;
    TypesetResult toOmml(const QString& mathml) override;

    // Longest wait for one answer; a worker still starting gets `startGraceMs` on top.
    void setTimeouts(int answerMs, int startGraceMs);
    qint64 workerPid() const { return m_process.pid(); }

    static QString defaultScript();
    static QString findNode();

private:
    TypesetResult call(const QByteArray& request, int maxSide);

    QString m_node;
    QString m_script;
    JsonLineProcess m_process;
    bool m_ready = false;
    bool m_warnedMissing = false;
    qint64 m_nextId = 1;
    int m_answerMs = 4000;
    int m_startGraceMs = 15000;
};

} // namespace velmo::kits
