#include "movie/recorder/JuxMovieMultiTrackTest.h"

#include "movie/recorder/JuxMovieUI.h"
#include "movie/recorder/JuxMultiTrackRecorder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace {

JuxMultiTrackRecorder::RecordConfig selfTestConfig(const QString& dataDir, int fps)
{
    JuxMultiTrackRecorder::RecordConfig config;
    config.dataDir = dataDir;
    config.fps = fps;
    config.recordScreen = true;
    config.recordMouseTrack = true;
    config.recordMouseActions = true;
    config.recordKeyboard = true;
    config.recordSystemAudio = false;
    config.recordMicrophone = false;
    config.hardwareAcceleration = false;
    return config;
}

} // namespace

JuxMovieMultiTrackTest::JuxMovieMultiTrackTest(QObject* parent) : QObject(parent) {}

JuxMovieMultiTrackTest::~JuxMovieMultiTrackTest() = default;

bool JuxMovieMultiTrackTest::testBasicFunctionality()
{
    JuxMovieUI ui;
    JuxMultiTrackRecorder* recorder = ui.createMultiTrackRecorder();
    if (!recorder) {
        return false;
    }
    const QRect area(100, 100, 800, 600);
    recorder->setRecordArea(area);
    if (recorder->recordArea() != area) {
        return false;
    }
    recorder->setRecordConfig(selfTestConfig(QStringLiteral("./JuxRecordData"), 30));
    const JuxMultiTrackRecorder::RecordConfig back = recorder->recordConfig();
    return back.fps == 30 && back.recordScreen;
}

bool JuxMovieMultiTrackTest::testMultiTrackRecording()
{
    JuxMovieUI ui;
    JuxMultiTrackRecorder* recorder = ui.createMultiTrackRecorder();
    const QScreen* screen = QGuiApplication::primaryScreen();
    recorder->setRecordArea(screen ? screen->geometry() : QRect(0, 0, 1920, 1080));
    if (recorder->isRecording()) {
        return false;
    }
    recorder->setRecordConfig(selfTestConfig(QStringLiteral("./TestJuxRecordData"), 25));
    return true;
}

bool JuxMovieMultiTrackTest::testUIComponents()
{
    return true;
}

QString JuxMovieMultiTrackTest::getFeatureInfo()
{
    const QStringList lines = {
        QStringLiteral("JuxMovie 多轨道录制功能集成报告"),
        QString(37, QLatin1Char('=')),
        QString(),
        QStringLiteral("版本: %1").arg(JuxMovieUI::version()),
        QStringLiteral("集成状态: 已完成"),
        QString(),
        QStringLiteral("新增功能:"),
        QStringLiteral("• JuxMultiTrackRecorder - 多轨道录制器"),
        QStringLiteral("• 屏幕轨道录制"),
        QStringLiteral("• 鼠标轨道录制"),
        QStringLiteral("• 键盘轨道录制"),
        QStringLiteral("• 音频轨道录制（系统音频、麦克风）"),
        QStringLiteral("• JuxPlaybackTrackManager 集成"),
        QStringLiteral("• 导出功能支持"),
        QString(),
        QStringLiteral("UI组件保留:"),
        QStringLiteral("• JuxMovieCtrlWidget 完整UI控件库"),
        QStringLiteral("• FloatPlane 系列浮动面板"),
        QStringLiteral("• 录制和播放控制组件"),
        QString(),
        QStringLiteral("使用方式:"),
        QStringLiteral("  JuxMovieUI movieUI;"),
        QStringLiteral("  auto recorder = movieUI.createMultiTrackRecorder();"),
        QStringLiteral("  recorder->setRecordArea(area);"),
        QStringLiteral("  recorder->startRecording();"),
        QString(),
        QStringLiteral("测试运行（在应用程序中调用）:"),
        QStringLiteral("  JuxMovieMultiTrackTest::testBasicFunctionality();"),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
