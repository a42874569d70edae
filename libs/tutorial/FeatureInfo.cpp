#include "tutorial/FeatureInfo.h"

#include "tutorial/TutorialHost.h"
#include "tutorial/lessons/ArrowAnnotationAnimation.h"
#include "tutorial/lessons/AutoMosaicAnimation.h"
#include "tutorial/lessons/BrokenLineAnnotationAnimation.h"
#include "tutorial/lessons/CaptureRecognitionAnimation.h"
#include "tutorial/lessons/ClipboardPinAnimation.h"
#include "tutorial/lessons/FloatingBallAnimation.h"
#include "tutorial/lessons/FormulaRecognitionAnimation.h"
#include "tutorial/lessons/HighlighterAnnotationAnimation.h"
#include "tutorial/lessons/KeyMouseRecordingAnimation.h"
#include "tutorial/lessons/LongScreenshotAnimation.h"
#include "tutorial/lessons/MagnifierAnnotationAnimation.h"
#include "tutorial/lessons/ManualMosaicAnimation.h"
#include "tutorial/lessons/OcrAnimation.h"
#include "tutorial/lessons/PencilAnnotationAnimation.h"
#include "tutorial/lessons/PinAnimation.h"
#include "tutorial/lessons/QuickPinAnimation.h"
#include "tutorial/lessons/RecordingTrimAnimation.h"
#include "tutorial/lessons/ScreenRecordingAnimation.h"
#include "tutorial/lessons/SerialAnnotationAnimation.h"
#include "tutorial/lessons/ShapeAnnotationAnimation.h"
#include "tutorial/lessons/SpotlightAnnotationAnimation.h"
#include "tutorial/lessons/TableRecognitionAnimation.h"
#include "tutorial/lessons/TextAnnotationAnimation.h"
#include "tutorial/lessons/TranslationAnimation.h"

#include <QCoreApplication>

#include <iterator>

namespace JuxTutorial {

namespace {

const char* const kContext = "FeatureInfo";

struct Entry
{
    Feature feature;
    ushort icon;
    const char* title;
    const char* subtitle;
    const char* description;
    const char* task;
};

// The catalogue's order, which is neither the enumeration's nor the tour's. Demonstrations join
// their records as their lessons are built.
const Entry kEntries[] = {
    {FloatingBall, 0xE6AC, QT_TRANSLATE_NOOP("FeatureInfo", "Floating ball"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Capture with just your mouse"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Click the desktop floating ball to take a screenshot. Hover over it to open "
                                      "tools for screenshots, pinning and delayed capture."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Try an action from the floating ball")},
    {Screenshot, 0xE69C, QT_TRANSLATE_NOOP("FeatureInfo", "Screenshot"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Take your first screenshot"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Press your capture shortcut, move the pointer over a window, then "
                                      "double-click to copy the highlighted area."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Take a screenshot")},
    {LongScreenshot, 0xE61A, QT_TRANSLATE_NOOP("FeatureInfo", "Long screenshot"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Capture beyond one screen"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Select a capture area and choose Long screenshot. Scroll through the "
                                      "content, then copy the combined image."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Take a scrolling screenshot")},
    {ScreenRecording, 0xE7A6, QT_TRANSLATE_NOOP("FeatureInfo", "Screen recording"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Record a short clip"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Select a capture area and choose Screen recording. Start recording, "
                                      "perform an action, then stop to preview the clip."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Record a short clip")},
    {RecordKeysAndMouse, 0xE676, QT_TRANSLATE_NOOP("FeatureInfo", "Record keys and mouse"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Make every action easy to follow"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Enable keyboard and mouse recording when recording your screen. Clicks "
                                      "appear beside the pointer, and pressed keys appear in the corner of the "
                                      "recording."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Record a clip with keyboard and mouse feedback")},
    {TrimRecordings, 0xE696, QT_TRANSLATE_NOOP("FeatureInfo", "Trim recordings"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Keep only the part you need"),
     QT_TRANSLATE_NOOP("FeatureInfo", "After recording, drag the two handles on the playback timeline to set the "
                                      "start and end. Preview the selected range, then save or copy the clip."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Trim a recording")},
    {TextRecognition, 0xE9CE, QT_TRANSLATE_NOOP("FeatureInfo", "Text recognition"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Extract text from an image"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Select an area containing text and choose Text recognition. The "
                                      "recognized text can be selected and copied."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Recognize text in an image")},
    {TableRecognition, 0xE674, QT_TRANSLATE_NOOP("FeatureInfo", "Table recognition"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Turn an image into table data"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Select an area containing a table and choose Table recognition. Copy the "
                                      "recognized cells into a spreadsheet."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Recognize a table in an image")},
    {ImageTranslation, 0xE67A, QT_TRANSLATE_NOOP("FeatureInfo", "Image translation"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Translate text in an image"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Select an area containing text and choose Translate. View the translated "
                                      "text in the image and copy the result."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Translate an image")},
    {FormulaRecognition, 0xE6A8, QT_TRANSLATE_NOOP("FeatureInfo", "Formula recognition"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Extract a formula from an image"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Select an area containing a formula and choose Formula recognition. Copy "
                                      "the result as LaTeX or another supported format."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Recognize a formula in an image")},
    {GlobalMouse, 0xE649, QT_TRANSLATE_NOOP("FeatureInfo", "Global mouse"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Capture with a mouse gesture"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Use the capture-and-pin gesture configured in Global mouse: hold its "
                                      "modifier key and drag over an area to pin it."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Capture and pin an area with a mouse gesture")},
    {PinToScreen, 0xE617, QT_TRANSLATE_NOOP("FeatureInfo", "Pin to screen"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Keep clipboard content in view"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Copy an image, text or a color value, then press your pin shortcut. The "
                                      "content stays on screen while you work in other apps."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Pin clipboard content to the screen")},
    {ImagePin, 0xE635, QT_TRANSLATE_NOOP("FeatureInfo", "Image pin"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Keep a screenshot beside your work"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Select a capture area and choose Pin to screen. Drag the pinned image to a "
                                      "convenient position for reference."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Pin an image to the screen")},
    {TextPin, 0xF307, QT_TRANSLATE_NOOP("FeatureInfo", "Text pin"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Keep a note on screen"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Copy some text, then press your pin shortcut. Keep the note visible while "
                                      "reading or writing in another app."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Pin text to the screen")},
    {ColorPin, 0xE67F, QT_TRANSLATE_NOOP("FeatureInfo", "Color pin"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Keep a color ready for reference"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Copy a color value such as #3388FF, then press your pin shortcut. The "
                                      "color pin shows the swatch and its color values."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Pin a color to the screen")},
    {WindowPin, 0xE661, QT_TRANSLATE_NOOP("FeatureInfo", "Window pin"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Keep a live window area in view"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Select an area of a window and choose Window Pin. The pinned area updates "
                                      "as the source window changes."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Pin a live window area")},
    {Shapes, 0xE60C, QT_TRANSLATE_NOOP("FeatureInfo", "Shapes"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Frame an area with a shape"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose a rectangle or ellipse, then drag on the image to draw it. Adjust "
                                      "the outline and fill to make the area stand out."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Draw a rectangle or ellipse")},
    {TextAnnotation, 0xF307, QT_TRANSLATE_NOOP("FeatureInfo", "Text annotation"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Add a note to an image"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose the text tool, click on the image and type a short note. Adjust "
                                      "the font, size and color to keep it readable."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Add a text annotation")},
    {Spotlight, 0xE6AE, QT_TRANSLATE_NOOP("FeatureInfo", "Spotlight"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Focus attention on one area"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose Spotlight and drag around the content to emphasize. The "
                                      "surrounding area dims so the selected content stands out."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Add a spotlight to an image")},
    {Highlighter, 0xE612, QT_TRANSLATE_NOOP("FeatureInfo", "Highlighter"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Highlight key information"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose Highlighter and drag over text or an area. Use the brush or "
                                      "rectangle mode to emphasize the content."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Highlight an area of an image")},
    {Pencil, 0xE603, QT_TRANSLATE_NOOP("FeatureInfo", "Pencil"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Draw freely on an image"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose Pencil, pick a color and drag to draw a freehand line. Use the "
                                      "mouse wheel to adjust the brush width."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Draw a pencil stroke")},
    {Eraser, 0xE608, QT_TRANSLATE_NOOP("FeatureInfo", "Eraser"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Refine your annotations"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Add an annotation, then choose Eraser. Drag with the brush or select a "
                                      "rectangle to erase part of it."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Erase part of an annotation")},
    {Arrow, 0xE62A, QT_TRANSLATE_NOOP("FeatureInfo", "Arrow"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Point to what matters"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose Arrow and drag toward the detail to point out. Adjust the "
                                      "endpoints, line width and color as needed."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Draw an arrow")},
    {Lines, 0xE600, QT_TRANSLATE_NOOP("FeatureInfo", "Lines"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Connect ideas with a line"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose the line tool and switch to broken line mode. Click to add points, "
                                      "then double-click or right-click to finish."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Draw a broken line")},
    {Magnifier, 0xE848, QT_TRANSLATE_NOOP("FeatureInfo", "Magnifier"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Make small details easier to see"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose Magnifier and drag over a small detail. Move the enlarged view "
                                      "beside it and adjust the zoom as needed."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Magnify an area of an image")},
    {SerialNumbers, 0xE620, QT_TRANSLATE_NOOP("FeatureInfo", "Serial numbers"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Show steps in order"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose the serial number tool and click where each step belongs. Each new "
                                      "marker advances the number automatically."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Add a serial number marker")},
    {AutoMosaic, 0xE6A3, QT_TRANSLATE_NOOP("FeatureInfo", "Auto mosaic"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Hide repeated content at once"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose Auto mosaic and select one item to hide. Velmo finds matching "
                                      "content and applies mosaic to it."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Apply automatic mosaic")},
    {Mosaic, 0xE60F, QT_TRANSLATE_NOOP("FeatureInfo", "Mosaic"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Hide an area before sharing"),
     QT_TRANSLATE_NOOP("FeatureInfo", "Choose Mosaic and use the brush or rectangle mode to cover an area. "
                                      "Adjust the strength and check the result before sharing."),
     QT_TRANSLATE_NOOP("FeatureInfo", "Apply mosaic to an area")},
};

const char* const kPrompts[] = {
    nullptr,
    QT_TRANSLATE_NOOP("FeatureInfo", "Press the shortcut to use this feature"),
    QT_TRANSLATE_NOOP("FeatureInfo", "On a screenshot or pinned image, press the shortcut"),
    QT_TRANSLATE_NOOP("FeatureInfo", "On a screenshot, press the shortcut"),
    QT_TRANSLATE_NOOP("FeatureInfo", "During a long screenshot, press the shortcut"),
    QT_TRANSLATE_NOOP("FeatureInfo", "On a recording, press the shortcut"),
    QT_TRANSLATE_NOOP("FeatureInfo", "On a pinned item, press the shortcut"),
    QT_TRANSLATE_NOOP("FeatureInfo", "On a pinned image, press the shortcut"),
    QT_TRANSLATE_NOOP("FeatureInfo", "On a pinned text item, press the shortcut"),
    QT_TRANSLATE_NOOP("FeatureInfo", "On a pinned color, press the shortcut"),
    QT_TRANSLATE_NOOP("FeatureInfo", "On a pinned window, press the shortcut"),
    QT_TRANSLATE_NOOP("FeatureInfo", "On a dynamic pin, press the shortcut"),
};

ShortcutType shortcutTypeOf(Feature feature)
{
    switch (feature) {
    case Screenshot:
    case PinToScreen:
    case TextPin:
    case ColorPin:
        return Anywhere;
    case LongScreenshot:
    case FormulaRecognition:
    case Shapes:
        return OnScreenshot;
    case ScreenRecording:
    case RecordKeysAndMouse:
    case TrimRecordings:
        return OnRecording;
    case TextRecognition:
    case TableRecognition:
    case ImageTranslation:
        return OnScreenshotOrImagePin;
    case ImagePin:
        return OnImagePin;
    case WindowPin:
        return OnWindowPin;
    default:
        return NoPrompt;
    }
}

std::function<AnimationWidget*()> lessonFactory(Feature feature)
{
    switch (feature) {
    case Screenshot:
        return []() -> AnimationWidget* { return new CaptureRecognitionAnimation; };
    case ScreenRecording:
        return []() -> AnimationWidget* { return new ScreenRecordingAnimation; };
    case TrimRecordings:
        return []() -> AnimationWidget* { return new RecordingTrimAnimation; };
    case TextRecognition:
        return []() -> AnimationWidget* { return new OcrAnimation; };
    case TableRecognition:
        return []() -> AnimationWidget* { return new TableRecognitionAnimation; };
    case ImageTranslation:
        return []() -> AnimationWidget* { return new TranslationAnimation; };
    case GlobalMouse:
        return []() -> AnimationWidget* { return new QuickPinAnimation; };
    case ImagePin:
        return []() -> AnimationWidget* { return new PinAnimation; };
    case LongScreenshot:
        return []() -> AnimationWidget* { return new LongScreenshotAnimation; };
    case FormulaRecognition:
        return []() -> AnimationWidget* { return new FormulaRecognitionAnimation; };
    case PinToScreen:
    case TextPin:
    case ColorPin:
        return []() -> AnimationWidget* { return new ClipboardPinAnimation; };
    case RecordKeysAndMouse:
        return []() -> AnimationWidget* { return new KeyMouseRecordingAnimation; };
    case FloatingBall:
        return []() -> AnimationWidget* { return new FloatingBallAnimation; };
    case Arrow:
        return []() -> AnimationWidget* { return new ArrowAnnotationAnimation; };
    case Lines:
        return []() -> AnimationWidget* { return new BrokenLineAnnotationAnimation; };
    case Highlighter:
        return []() -> AnimationWidget* { return new HighlighterAnnotationAnimation; };
    case Magnifier:
        return []() -> AnimationWidget* { return new MagnifierAnnotationAnimation; };
    case AutoMosaic:
        return []() -> AnimationWidget* { return new AutoMosaicAnimation; };
    case Mosaic:
        return []() -> AnimationWidget* { return new ManualMosaicAnimation; };
    case Pencil:
        return []() -> AnimationWidget* { return new PencilAnnotationAnimation; };
    case SerialNumbers:
        return []() -> AnimationWidget* { return new SerialAnnotationAnimation; };
    case Shapes:
        return []() -> AnimationWidget* { return new ShapeAnnotationAnimation; };
    case Spotlight:
        return []() -> AnimationWidget* { return new SpotlightAnnotationAnimation; };
    case TextAnnotation:
        return []() -> AnimationWidget* { return new TextAnnotationAnimation; };
    default:
        return {};
    }
}

QString translated(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

} // namespace

QList<FeatureInfo> GetAllFeatureInfo()
{
    QList<FeatureInfo> records;
    records.reserve(static_cast<int>(std::size(kEntries)));
    for (const Entry& entry : kEntries) {
        FeatureInfo info;
        info.feature = entry.feature;
        info.title = translated(entry.title);
        info.subtitle = translated(entry.subtitle);
        info.description = translated(entry.description);
        info.task = translated(entry.task);
        info.icon = QChar(entry.icon);
        info.createAnimation = lessonFactory(info.feature);
        records.append(info);
    }
    for (FeatureInfo& info : records) {
        info.shortcutType = shortcutTypeOf(info.feature);
        info.shortcuts = GetFeatureShortcuts(info.feature);
    }
    return records;
}

QString GetFeatureShortcutPrompt(ShortcutType type)
{
    const int index = static_cast<int>(type);
    if (index < 1 || index >= static_cast<int>(std::size(kPrompts))) {
        return QString();
    }
    return translated(kPrompts[index]);
}

QList<QKeySequence> GetFeatureShortcuts(Feature feature)
{
    const QKeySequence sequence = GetFeatureShortcut(feature);
    return sequence.isEmpty() ? QList<QKeySequence>() : QList<QKeySequence>{sequence};
}

} // namespace JuxTutorial
