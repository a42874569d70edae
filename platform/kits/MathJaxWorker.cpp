#include "MathJaxWorker.h"

#include "platform/kits/TypesetAnswer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace velmo::kits {

namespace {

// An answer holds the picture three times over; a formula's SVG stays far below this.
constexpr int kMaxAnswerBytes = 64 * 1024 * 1024;

} // namespace

MathJaxWorker::MathJaxWorker() : MathJaxWorker(findNode(), defaultScript()) {}

MathJaxWorker::MathJaxWorker(const QString& nodeProgram, const QString& script)
    : m_node(nodeProgram), m_script(script)
{
}

MathJaxWorker::~MathJaxWorker() = default;

QString MathJaxWorker::defaultScript()
{
    // Only beside the program: never a folder relative to the working directory.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/formula-worker/formula-worker.js");
}

QString MathJaxWorker::findNode()
{
    // PATH's absolute folders only: a relative entry would depend on the working directory.
    const QStringList dirs = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList absolute;
    for (const QString& d : dirs) {
        if (QFileInfo(d).isAbsolute()) {
            absolute << d;
        }
    }
    absolute << QStringLiteral("/usr/bin");
    for (const QString& name : {QStringLiteral("node"), QStringLiteral("nodejs")}) {
        const QString found = QStandardPaths::findExecutable(name, absolute);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

void MathJaxWorker::setTimeouts(int answerMs, int startGraceMs)
{
    m_answerMs = answerMs;
    m_startGraceMs = startGraceMs;
}

bool MathJaxWorker::isRunning() const
{
    return m_process.isRunning();
}

bool MathJaxWorker::start()
{
    if (m_process.isRunning()) {
        return true;
    }
    if (m_node.isEmpty() || !QFileInfo(m_script).isFile()) {
        // Said once: every formula asks again. The worker is left out of a build made while the
        // npm registry was out of reach.
        if (!m_warnedMissing) {
            m_warnedMissing = true;
            qWarning().noquote() << "[MathJaxWorker::start] Formulas cannot be typeset:"
                                 << (m_node.isEmpty() ? "Node.js is not installed."
                                                      : "the formula worker (MathJax) is not installed beside the "
                                                        "program; build again once the npm registry is reachable.");
        }
        return false;
    }
    m_ready = false;
    // Options and modules of the user's own Node.js set-up stay out of the worker.
    return m_process.start(m_node, {QStringLiteral("--max-old-space-size=1024"), m_script},
                           {QStringLiteral("NODE_OPTIONS"), QStringLiteral("NODE_PATH")});
}

TypesetResult MathJaxWorker::call(const QByteArray& request, int maxSide)
{
    TypesetResult result;
    if (!m_process.isRunning()) {
        return result;
    }
    if (!m_process.writeLine(request)) {
        m_process.kill();
        return result;
    }
    const qint64 id = m_nextId - 1;
    for (;;) {
        QByteArray line;
        const JsonLineProcess::ReadStatus status =
            m_process.readLine(m_answerMs + (m_ready ? 0 : m_startGraceMs), kMaxAnswerBytes, &line);
        if (status != JsonLineProcess::ReadStatus::Line) {
            // A stuck or flooding worker is replaced at once; one that ended stays down until the
            // next start.
            m_process.kill();
            if (status != JsonLineProcess::ReadStatus::Closed) {
                start();
            }
            return result;
        }
        switch (TypesetAnswer::read(line, id, maxSide, &result)) {
        case TypesetAnswer::Kind::Ready:
            m_ready = true;
            continue;
        case TypesetAnswer::Kind::Other:
            continue; // an answer to a request that timed out earlier
        case TypesetAnswer::Kind::Answer:
            return result;
        }
    }
}

TypesetResult MathJaxWorker::typeset(const TypesetRequest& request)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), double(m_nextId++));
    o.insert(QStringLiteral("op"), QStringLiteral("svg"));
    o.insert(QStringLiteral("latex"), request.latex);
    o.insert(QStringLiteral("em"), request.em);
    o.insert(QStringLiteral("width"), request.width);
    o.insert(QStringLiteral("lineSpace"), request.lineSpace);
    o.insert(QStringLiteral("inset"), request.inset);
    o.insert(QStringLiteral("maxSide"), request.maxSide);
    return call(QJsonDocument(o).toJson(QJsonDocument::Compact), request.maxSide);
}

TypesetResult MathJaxWorker::toMathML(const QString& latex, bool display)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), double(m_nextId++));
    o.insert(QStringLiteral("op"), QStringLiteral("mathml"));
    o.insert(QStringLiteral("latex"), latex);
    o.insert(QStringLiteral("display"), display);
    return call(QJsonDocument(o).toJson(QJsonDocument::Compact), TypesetRequest().maxSide);
}

TypesetResult MathJaxWorker::toOmml(const QString& mathml)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), double(m_nextId++));
    o.insert(QStringLiteral("op"), QStringLiteral("omml"));
    o.insert(QStringLiteral("mathml"), mathml);
    return call(QJsonDocument(o).toJson(QJsonDocument::Compact), TypesetRequest().maxSide);
}

} // namespace velmo::kits
