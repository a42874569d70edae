// The device list of an account signed in on many machines: the reply read into ordered records,
// and the rows built into a shown dialog, for growing list lengths, with the longest event-loop
// turn the filling takes.
#include "auth/pages/DeviceManageDialog.h"
#include "auth/pages/DeviceSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

QByteArray listReply(int count)
{
    QJsonArray sessions;
    for (int i = 0; i < count; ++i) {
        sessions.append(QJsonObject{
            {"session_id", QStringLiteral("sid-%1").arg(i)},
            {"osinfo", QJsonObject{{"os_type", i % 3 == 0 ? "windows" : i % 3 == 1 ? "macos" : "linux"},
                                   {"os_ver_major", 10},
                                   {"os_ver_minor", 0},
                                   {"os_ver_patch", 19045 + i},
                                   {"host_name", QStringLiteral("host-%1").arg(i)}}},
            {"updateAt", 1700000000000.0 - double(i) * 61000.0},
            {"isCurrent", i == count / 2}});
    }
    return QJsonDocument(QJsonObject{{"sessions", sessions}}).toJson(QJsonDocument::Compact);
}

void BM_ReadSessionList(benchmark::State& state)
{
    const QByteArray body = listReply(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeviceSession::parseList(body));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadSessionList)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ShowSessionRows(benchmark::State& state)
{
    const QVector<DeviceSession> sessions = DeviceSession::parseList(listReply(int(state.range(0))));
    double longestTurnMs = 0;
    for (auto _ : state) {
        auto* dialog = new DeviceManageDialog(nullptr);
        dialog->show();
        QElapsedTimer turn;
        turn.start();
        dialog->showSessions(sessions);
        longestTurnMs = qMax(longestTurnMs, turn.nsecsElapsed() / 1e6);
        while (dialog->isFilling()) {
            turn.restart();
            QApplication::processEvents();
            longestTurnMs = qMax(longestTurnMs, turn.nsecsElapsed() / 1e6);
        }
        state.PauseTiming();
        delete dialog;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The longest the dialog went without answering while its rows came in.
    state.counters["longest_turn_ms"] = longestTurnMs;
}
BENCHMARK(BM_ShowSessionRows)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
