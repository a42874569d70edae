#include "GalleryPieces.h"

#include "GalleryScene.h"

#include "tutorial/TutorialViewport.h"
#include "tutorial/lessons/CaptureRecognitionAnimation.h"
#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/DesktopSkeleton.h"
#include "tutorial/pieces/FloatingBallSurface.h"
#include "tutorial/pieces/PhraseImage.h"
#include "tutorial/pieces/PinnedSurface.h"
#include "tutorial/pieces/RecognitionTable.h"
#include "tutorial/pieces/RecognizedText.h"
#include "tutorial/pieces/RecordingPlaybackScene.h"
#include "tutorial/pieces/RecordingToolbar.h"
#include "tutorial/pieces/ResultWindow.h"
#include "tutorial/pieces/ResultWindowHeader.h"
#include "tutorial/pieces/ScrollMouse.h"
#include "tutorial/pieces/ScrollingTable.h"
#include "tutorial/pieces/SelectionToolbar.h"
#include "tutorial/pieces/ShortcutKeycap.h"
#include "tutorial/pieces/ShortcutPrompt.h"
#include "tutorial/pieces/SoftwareSkeleton.h"
#include "tutorial/pieces/SvgArtwork.h"
#include "tutorial/pieces/ThankYouArtwork.h"
#include "tutorial/pieces/TranslatedImage.h"
#include "tutorial/pieces/TutorialColors.h"
#include "tutorial/pieces/WindowSkeleton.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLabel>

#include <cstdio>
#include <functional>
#include <map>

namespace GalleryPieces {

namespace {

using Factory = std::function<std::unique_ptr<QWidget>(const GalleryState&)>;

const QString kPhrase = QStringLiteral("Small moments become\nlasting memories.");

// A plain result of 200 x 100 design units for the result window to frame.
class SampleContent : public SceneGraphic
{
public:
    SampleContent() = default;
    QSizeF logicalSize() const override { return QSizeF(200, 100); }

protected:
    void paintGraphic(QPainter& painter) override
    {
        const JuxWidget2::SemanticTheme& theme = ColorTheme();
        painter.setPen(Qt::NoPen);
        painter.setBrush(TutorialColors::surfaceSecondary(theme));
        painter.drawRoundedRect(QRectF(0, 0, 200, 100), 8, 8);
        painter.setBrush(TutorialColors::accentSoft(theme));
        painter.drawRoundedRect(QRectF(14, 16, 120, 10), 5, 5);
        painter.setBrush(TutorialColors::surfaceQuaternary(theme));
        painter.drawRoundedRect(QRectF(14, 40, 172, 8), 4, 4);
        painter.drawRoundedRect(QRectF(14, 60, 140, 8), 4, 4);
    }
};

template <typename T> std::unique_ptr<QWidget> sized(std::unique_ptr<T> widget)
{
    widget->resize(widget->sizeHint());
    return widget;
}

SceneGraphic* resultContent(const GalleryState& state)
{
    const QString kind = state.text(QStringLiteral("content"));
    if (kind == QLatin1String("RecognizedText")) {
        auto* text = new RecognizedText;
        text->setText(kPhrase);
        return text;
    }
    if (kind == QLatin1String("RecognitionTable")) {
        return new RecognitionTable(false);
    }
    if (kind == QLatin1String("TranslatedImage")) {
        auto* image = new TranslatedImage(nullptr);
        image->setText(kPhrase, QStringLiteral("Every moment is\na fresh beginning."));
        image->setStage(3);
        return image;
    }
    return new SampleContent;
}

std::unique_ptr<QWidget> resultWindow(const GalleryState& state)
{
    auto window = std::make_unique<ResultWindow>(resultContent(state));
    window->setTitle(state.text(QStringLiteral("title")));
    window->setCopyVisible(!state.has(QStringLiteral("nocopy")));
    window->setOpacity(state.number(QStringLiteral("opacity"), 1.0));
    return sized(std::move(window));
}

// The recording scene of a scene file as the recording lessons build it: each keyframe's layers,
// without the desktop backdrop, in one 436 x 396 frame, showing the times of the keyframes.
std::unique_ptr<QWidget> recordingScene(const GalleryState& state)
{
    const QString path = state.text(QStringLiteral("scene"));
    SceneFile scene = GalleryScene::read(path);
    if (!scene.valid) {
        return nullptr;
    }
    QVector<int> sources;
    for (const SceneFrame& frame : scene.frames) {
        QJsonArray children;
        for (int root : frame.layers) {
            const QString name = root >= 0 ? scene.nodes.at(root).toObject().value(QLatin1String("name")).toString()
                                           : QString();
            if (root >= 0 && name != QLatin1String("Desktop Skeleton")) {
                children.append(root);
            }
        }
        sources.append(scene.nodes.size());
        scene.nodes.append(QJsonObject{{"name", "Recording scene"},
                                       {"type", "FRAME"},
                                       {"rect", QJsonArray{0, 0, 436, 396}},
                                       {"matrix", QJsonArray{1, 0, 0, 1}},
                                       // A missing opacity reads as 0, an absent node.
                                       {"opacity", 1},
                                       {"children", children}});
    }
    auto graphic =
        std::make_unique<RecordingPlaybackScene>(scene.nodes, sources, static_cast<int>(scene.sourceDuration));
    const double t = state.number(QStringLiteral("time"), 0.0);
    const GalleryScene::Sample at = GalleryScene::sample(scene, t);
    graphic->setFrame(at.from, at.to, at.progress);
    graphic->setElapsed(t);
    graphic->setTimes(GalleryScene::channel(scene, at, 0), GalleryScene::channel(scene, at, 1),
                      GalleryScene::channel(scene, at, 2));
    return sized(std::move(graphic));
}

std::unique_ptr<QWidget> recognitionTable(const GalleryState& state)
{
    auto table = std::make_unique<RecognitionTable>(state.has(QStringLiteral("source")));
    table->setRange(state.number(QStringLiteral("columns"), 1), state.number(QStringLiteral("rows"), 1),
                    state.number(QStringLiteral("opacity"), 0));
    return sized(std::move(table));
}

std::unique_ptr<QWidget> recognizedText(const GalleryState& state)
{
    auto text = std::make_unique<RecognizedText>();
    text->setText(state.text(QStringLiteral("text"), kPhrase));
    text->setSelection(state.number(QStringLiteral("progress"), 0), state.number(QStringLiteral("caret"), 0));
    return sized(std::move(text));
}

std::unique_ptr<QWidget> translatedImage(const GalleryState& state)
{
    auto image = std::make_unique<TranslatedImage>(nullptr);
    image->setText(state.text(QStringLiteral("source"), QStringLiteral("Small moments become\nlasting memories.")),
                   state.text(QStringLiteral("translated"), QStringLiteral("Every moment is\na fresh beginning.")));
    image->setTargetLanguageName(state.text(QStringLiteral("language")));
    image->setStage(state.number(QStringLiteral("stage"), 0));
    return sized(std::move(image));
}

std::unique_ptr<QWidget> recordingToolbar(const GalleryState& state)
{
    auto bar = std::make_unique<RecordingToolbar>(state.has(QStringLiteral("playback")));
    bar->setFrame(static_cast<int>(state.number(QStringLiteral("seconds"), 0)), state.has(QStringLiteral("active")),
                  state.number(QStringLiteral("progress"), 0));
    return sized(std::move(bar));
}

std::unique_ptr<QWidget> scrollingTable(const GalleryState& state)
{
    auto table = std::make_unique<ScrollingTable>(state.has(QStringLiteral("compact")));
    table->setScrollOffset(state.number(QStringLiteral("offset"), 0));
    table->resize(table->sizeHint());
    const double height = state.number(QStringLiteral("height"), -1);
    if (height > 0) {
        table->resize(table->width(), qRound(height * table->sizeHint().height() / table->logicalSize().height()));
    }
    return table;
}

std::unique_ptr<QWidget> selectionToolbar(const GalleryState& state)
{
    const QChar action(static_cast<ushort>(state.text(QStringLiteral("action"), QStringLiteral("e607")).toUShort(nullptr, 16)));
    auto bar = std::make_unique<SelectionToolbar>(action);
    bar->setLabel(state.text(QStringLiteral("label")));
    bar->setCompact(state.has(QStringLiteral("compact")));
    bar->setPressed(state.number(QStringLiteral("pressed"), 0));
    return sized(std::move(bar));
}

std::unique_ptr<QWidget> lesson(const GalleryState& state)
{
    auto animation = std::make_unique<CaptureRecognitionAnimation>();
    animation->resize(animation->sizeHint());
    animation->seek(static_cast<int>(state.number(QStringLiteral("time"), 0)));
    return animation;
}

std::unique_ptr<QWidget> viewport(const GalleryState&)
{
    auto* page = new QLabel(QStringLiteral("A page larger than its viewport"));
    page->setMinimumSize(420, 320);
    auto v = std::make_unique<JuxTutorial::TutorialViewport>(page);
    v->resize(360, 260);
    v->show(); // lays the scroll bars out
    QCoreApplication::processEvents();
    return v;
}

const std::map<QString, Factory>& factories()
{
    static const std::map<QString, Factory> table{
        {QStringLiteral("CaptureRecognitionAnimation"), lesson},
        {QStringLiteral("CaptureSelectionOverlay"),
         [](const GalleryState&) {
             auto o = std::make_unique<CaptureSelectionOverlay>();
             o->resize(300, 200);
             o->setFrame(QRectF(60, 70, 146, 90), 1, 1);
             return std::unique_ptr<QWidget>(std::move(o));
         }},
        {QStringLiteral("ClickRipple"),
         [](const GalleryState& s) {
             auto r = std::make_unique<ClickRipple>();
             r->setElapsed(s.number(QStringLiteral("elapsed"), 200));
             return sized(std::move(r));
         }},
        {QStringLiteral("DemoCursor"),
         [](const GalleryState& s) {
             auto c = std::make_unique<DemoCursor>();
             c->setType(s.has(QStringLiteral("pointer")) ? DemoCursor::Pointer : DemoCursor::Capture);
             c->setOpacity(1);
             return sized(std::move(c));
         }},
        {QStringLiteral("DesktopSkeleton"), [](const GalleryState&) { return sized(std::make_unique<DesktopSkeleton>()); }},
        {QStringLiteral("FloatingBallSurface"),
         [](const GalleryState& s) {
             const FloatingBallSurface::Kind kind = s.has(QStringLiteral("toolbar")) ? FloatingBallSurface::ToolBar
                                                    : s.has(QStringLiteral("closebadge"))
                                                        ? FloatingBallSurface::CloseBadge
                                                        : FloatingBallSurface::Ball;
             auto b = std::make_unique<FloatingBallSurface>(kind);
             b->setToolHighlight(40, 1);
             return sized(std::move(b));
         }},
        {QStringLiteral("PhraseImage"),
         [](const GalleryState& s) {
             auto p = std::make_unique<PhraseImage>();
             p->setPhrase(s.text(QStringLiteral("phrase"), kPhrase));
             return sized(std::move(p));
         }},
        {QStringLiteral("PinnedSurface"),
         [](const GalleryState& s) {
             auto p = std::make_unique<PinnedSurface>();
             p->setGlow(s.number(QStringLiteral("glow"), 1));
             return sized(std::move(p));
         }},
        {QStringLiteral("RecognitionTable"), recognitionTable},
        {QStringLiteral("RecognizedText"), recognizedText},
        {QStringLiteral("RecordingPlaybackScene"), recordingScene},
        {QStringLiteral("RecordingToolbar"), recordingToolbar},
        {QStringLiteral("ResultWindow"), resultWindow},
        {QStringLiteral("ResultWindowHeader"),
         [](const GalleryState& s) {
             auto h = std::make_unique<ResultWindowHeader>();
             h->setTitle(s.text(QStringLiteral("title")));
             h->setCopyVisible(!s.has(QStringLiteral("nocopy")));
             return sized(std::move(h));
         }},
        {QStringLiteral("ScrollMouse"),
         [](const GalleryState& s) {
             auto m = std::make_unique<ScrollMouse>();
             m->setWheelPosition(s.number(QStringLiteral("wheel"), 17));
             return sized(std::move(m));
         }},
        {QStringLiteral("ScrollingTable"), scrollingTable},
        {QStringLiteral("SelectionToolbar"), selectionToolbar},
        {QStringLiteral("ShortcutKeycap"),
         [](const GalleryState&) {
             auto k = std::make_unique<ShortcutKeycap>();
             k->setKeySequence(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
             k->setHighlight(0.5);
             return std::unique_ptr<QWidget>(std::move(k));
         }},
        {QStringLiteral("ShortcutPrompt"),
         [](const GalleryState&) {
             auto p = std::make_unique<ShortcutPrompt>();
             p->setText(QStringLiteral("Press"), QStringLiteral("to capture"));
             p->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_1));
             return sized(std::move(p));
         }},
        {QStringLiteral("SoftwareSkeleton"),
         [](const GalleryState& s) {
             auto k = std::make_unique<SoftwareSkeleton>(nullptr);
             k->setFrame(s.number(QStringLiteral("card"), 92), s.number(QStringLiteral("trail"), 0),
                         s.number(QStringLiteral("tint"), 0));
             return sized(std::move(k));
         }},
        {QStringLiteral("SvgArtwork"),
         [](const GalleryState& s) {
             const QString file = s.text(QStringLiteral("file"), QStringLiteral("app_window.svg"));
             const QSizeF size(s.number(QStringLiteral("width"), 292), s.number(QStringLiteral("height"), 220));
             return sized(std::make_unique<SvgArtwork>(QStringLiteral(":/VelmoTutorial/Animation/") + file, size));
         }},
        {QStringLiteral("ThankYouArtwork"),
         [](const GalleryState&) { return sized(std::make_unique<JuxTutorial::ThankYouArtwork>()); }},
        {QStringLiteral("TranslatedImage"), translatedImage},
        {QStringLiteral("TutorialViewport"), viewport},
        {QStringLiteral("WindowSkeleton"), [](const GalleryState&) { return sized(std::make_unique<WindowSkeleton>()); }},
    };
    return table;
}

} // namespace

QStringList names()
{
    QStringList list;
    for (const auto& entry : factories()) {
        list << entry.first;
    }
    return list;
}

std::unique_ptr<QWidget> make(const QString& name, const GalleryState& state)
{
    const auto found = factories().find(name);
    if (found == factories().end()) {
        return nullptr;
    }
    return found->second(state);
}

QStringList showcaseStates(const QString& name)
{
    static const std::map<QString, QStringList> states{
        {QStringLiteral("CaptureRecognitionAnimation"),
         {QStringLiteral("time=0"), QStringLiteral("time=1225"), QStringLiteral("time=2300"),
          QStringLiteral("time=3000"), QStringLiteral("time=4800")}},
        {QStringLiteral("DemoCursor"), {QString(), QStringLiteral("pointer")}},
        {QStringLiteral("FloatingBallSurface"),
         {QString(), QStringLiteral("toolbar"), QStringLiteral("closebadge")}},
        {QStringLiteral("PinnedSurface"), {QStringLiteral("glow=0"), QStringLiteral("glow=1")}},
        {QStringLiteral("RecognitionTable"),
         {QStringLiteral("source"), QStringLiteral("result,columns=2.5,rows=3,opacity=1")}},
        {QStringLiteral("RecognizedText"), {QStringLiteral("progress=0.5,caret=1"), QStringLiteral("progress=1")}},
        {QStringLiteral("RecordingToolbar"),
         {QStringLiteral("seconds=2,active"), QStringLiteral("playback,seconds=1,progress=0.5,active")}},
        {QStringLiteral("ResultWindow"),
         {QStringLiteral("title=Recognised text,content=RecognizedText"),
          QStringLiteral("title=Table,content=RecognitionTable"),
          QStringLiteral("nocopy,content=TranslatedImage")}},
        {QStringLiteral("ResultWindowHeader"), {QStringLiteral("title=Result"), QStringLiteral("nocopy,title=Result")}},
        {QStringLiteral("ScrollingTable"),
         {QStringLiteral("offset=-200"), QStringLiteral("compact"), QStringLiteral("compact,height=40")}},
        {QStringLiteral("SelectionToolbar"),
         {QStringLiteral("action=e7a6,compact"), QStringLiteral("label=292 x 660,pressed=1")}},
        {QStringLiteral("SoftwareSkeleton"), {QString(), QStringLiteral("card=128,trail=36,tint=1")}},
        {QStringLiteral("TranslatedImage"),
         {QStringLiteral("stage=0"), QStringLiteral("stage=1"), QStringLiteral("stage=1.5"), QStringLiteral("stage=3")}},
        {QStringLiteral("SvgArtwork"),
         {QStringLiteral("file=app_window.svg"), QStringLiteral("file=scroll_mouse_body.svg,width=42,height=58")}},
    };
    if (name == QLatin1String("RecordingPlaybackScene")) {
        return {}; // needs a scene file
    }
    const auto found = states.find(name);
    return found == states.end() ? QStringList{QString()} : found->second;
}

} // namespace GalleryPieces
