#include "ViewsPage.h"

#include "DemoShot.h"

#include "style/JuxStyleTheme.h"
#include "widget/ArrowHeadComboBox.h"
#include "widget/AttachScrollWhenHover.h"
#include "widget/BubbleFrame.h"
#include "widget/JuxBorderCorner.h"
#include "widget/JuxBrokenLineConfigWidget.h"
#include "widget/JuxBubbleMenu.h"
#include "widget/JuxBubbleSubMenuColorPalette.h"
#include "widget/JuxFontComboBox.h"
#include "widget/JuxImageView.h"
#include "OcrLayerDemo.h"
#include "widget/JuxPopupMenuButton.h"
#include "widget/JuxQrCodeWidget.h"
#include "widget/JuxSliderSwitch.h"
#include "widget/JuxSplitLine.h"
#include "widget/JuxStyledComboBox.h"
#include "widget/JuxSuffixComboLineEdit.h"
#include "widget/JuxToggleButton.h"
#include "widget/LoadingIndicator.h"
#include "widget/LoadingIndicatorItem.h"
#include "widget/LoadingLabel.h"
#include "widget/MultiSelectComboBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kSampleText = QStringLiteral("Velmo reads text\nin screenshots");

// A picture with two lines of text and the character boxes a recogniser would report for it.
struct SamplePicture
{
    QImage image;
    JuxImageView::TextSelectionData data;
};

SamplePicture samplePicture()
{
    SamplePicture sample;
    sample.image = QImage(520, 220, QImage::Format_ARGB32);
    sample.image.fill(QColor(250, 250, 247));
    QPainter painter(&sample.image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(34);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 48));
    const QFontMetricsF metrics(font);
    sample.data.text = kSampleText;
    const QStringList lines = kSampleText.split(QLatin1Char('\n'));
    sample.data.lineCount = lines.size();
    int textIndex = 0;
    for (int line = 0; line < lines.size(); ++line) {
        const QPointF origin(30, 60 + line * 80);
        painter.drawText(origin, lines.at(line));
        double x = 0;
        for (const QChar ch : lines.at(line)) {
            const double advance = metrics.horizontalAdvance(ch);
            if (!ch.isSpace()) {
                JuxImageView::CharacterBox box;
                box.localRect = QRectF(x, 0, advance, metrics.height());
                box.lineTransform = QTransform::fromTranslate(origin.x(), origin.y() - metrics.ascent());
                box.polygon = box.lineTransform.map(QPolygonF(box.localRect));
                box.textIndex = textIndex;
                box.lineIndex = line;
                box.blockIndex = 0;
                sample.data.characters.append(box);
            }
            x += advance;
            ++textIndex;
        }
        ++textIndex; // the line feed
    }
    painter.setPen(QPen(QColor(0, 120, 215), 3));
    painter.drawRoundedRect(QRectF(20, 150, 180, 50), 8, 8);
    return sample;
}

// Paints a selected rectangle with the corner and edge handles.
class MarkerCanvas : public QWidget
{
public:
    MarkerCanvas() { setMinimumSize(220, 120); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF selection = QRectF(rect()).adjusted(16, 16, -16, -16);
        const QColor accent = JuxStyleTheme::instance()->mainColor();
        painter.setPen(QPen(accent, 1.5));
        painter.drawRect(selection);
        JuxBorderCorner::drawRectCornerMarkers(&painter, selection, 4.5, accent, Qt::white);
        JuxBorderCorner::drawRectEdgeMarkers(&painter, selection, 4, accent, Qt::white);
    }
};

void drag(QWidget* target, QPointF from, QPointF to)
{
    auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, pos, target->mapToGlobal(pos.toPoint()), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

QGroupBox* group(const QString& title, QLayout* content)
{
    auto* box = new QGroupBox(title);
    box->setLayout(content);
    return box;
}

} // namespace

int runViewsPage(QApplication& app)
{
    const QStringList args = QCoreApplication::arguments();
    const bool dark = args.contains(QStringLiteral("--dark"));
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    theme->setThemeMode(dark ? JuxStyleTheme::Dark : JuxStyleTheme::Light);

    QWidget page;
    page.setWindowTitle(QObject::tr("Velmo widgets: views and controls"));
    QPalette colours = page.palette();
    colours.setColor(QPalette::Window, theme->getColor(QStringLiteral("ColorBg0")));
    colours.setColor(QPalette::WindowText, theme->getColor(QStringLiteral("ColorFg0")));
    colours.setColor(QPalette::Text, theme->getColor(QStringLiteral("ColorFg0")));
    colours.setColor(QPalette::Base, theme->getColor(QStringLiteral("ColorBg2")));
    colours.setColor(QPalette::Button, theme->getColor(QStringLiteral("ColorBg2")));
    colours.setColor(QPalette::ButtonText, theme->getColor(QStringLiteral("ColorFg0")));
    QApplication::setPalette(colours);
    page.setAutoFillBackground(true);
    auto* grid = new QGridLayout(&page);

    // Image view with recognised text: a selection and a highlight.
    auto* view = new JuxImageView;
    view->setMinimumSize(560, 300);
    const SamplePicture sample = samplePicture();
    view->setImage(sample.image);
    view->setTextSelectable(true);
    view->setTextHighlightEnabled(true);
    view->setTextSelectionData(sample.data);
    view->setTextHighlightedCharacters({0, 1, 2, 3, 4});
    auto* imageLayout = new QVBoxLayout;
    imageLayout->addWidget(view);
    grid->addWidget(group(QObject::tr("Image view"), imageLayout), 0, 0, 2, 1);

    // Markers and loading widgets.
    auto* busyLayout = new QGridLayout;
    busyLayout->addWidget(new MarkerCanvas, 0, 0);
    auto* spinner = new LoadingIndicator;
    busyLayout->addWidget(spinner, 0, 1, Qt::AlignCenter);
    auto* pinArea = new QLabel;
    pinArea->setMinimumSize(220, 130);
    pinArea->setStyleSheet(QStringLiteral("background: #8aa0b8;"));
    new LoadingLabel(QObject::tr("Recognising..."), pinArea);
    busyLayout->addWidget(pinArea, 1, 0);
    auto* scene = new QGraphicsScene(&page);
    LoadingIndicatorItem::Params params;
    params.boundingRect = QRectF(0, 0, 200, 130);
    params.scale = 0.6;
    scene->addItem(new LoadingIndicatorItem(params));
    auto* sceneView = new QGraphicsView(scene);
    sceneView->setFixedSize(204, 134);
    busyLayout->addWidget(sceneView, 1, 1);
    grid->addWidget(group(QObject::tr("Markers and loading"), busyLayout), 0, 1);

    // Toggles, switches, split line and the hover scroll bar.
    auto* toggleLayout = new QVBoxLayout;
    auto* toggle = new JuxToggleButton({QObject::tr("PNG"), QObject::tr("JPG"), QObject::tr("WEBP")});
    AppleStyleParams toggleStyle;
    toggleStyle.qssFiles = QStringList{QStringLiteral(":/JuxWidget/JuxToggleButtonQss")};
    theme->appleStyleTo(toggle, toggleStyle);
    toggle->setCurrentIndex(1);
    toggleLayout->addWidget(toggle);
    auto* switches = new QHBoxLayout;
    auto* off = new JuxSliderSwitch;
    auto* on = new JuxSliderSwitch;
    on->setChecked(true);
    switches->addWidget(off);
    switches->addWidget(on);
    switches->addStretch();
    toggleLayout->addLayout(switches);
    auto* line = new JuxSplitLine;
    line->setLineColor(theme->getColor(QStringLiteral("divider")));
    line->setVerticalMargin(4);
    toggleLayout->addWidget(line);
    auto* scroll = new QScrollArea;
    QStringList rows;
    for (int i = 1; i <= 12; ++i) {
        rows << QObject::tr("Settings row %1").arg(i);
    }
    auto* longList = new QLabel(rows.join(QLatin1Char('\n')));
    scroll->setWidget(longList);
    scroll->setFixedHeight(70);
    AttachScrollWhenHover::attach(scroll);
    toggleLayout->addWidget(scroll);
    grid->addWidget(group(QObject::tr("Toggles"), toggleLayout), 1, 1);

    // Combo boxes and the popup menu button.
    auto* combos = new QFormLayout;
    auto* startArrow =
        new ArrowHeadComboBox(ArrowHeadComboBox::StartArrow, nullptr, ArrowHeadComboBox::WithPullOutArrow);
    startArrow->setArrowType(ArrowHeadPullOut);
    auto* endArrow = new ArrowHeadComboBox(ArrowHeadComboBox::EndArrow);
    endArrow->setArrowType(ArrowHeadSolid);
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(startArrow);
    arrows->addWidget(endArrow);
    combos->addRow(QObject::tr("Arrow heads"), arrows);
    auto* fonts = new JuxFontComboBox;
    fonts->addItems(QFontDatabase().families().mid(0, 12));
    combos->addRow(QObject::tr("Font"), fonts);
    auto* styled = new JuxStyledComboBox;
    styled->addItems(
        {QObject::tr("Copy to clipboard"), QObject::tr("Save to file"), QObject::tr("Pin to screen")});
    combos->addRow(QObject::tr("Action"), styled);
    auto* fileName = new JuxSuffixComboLineEdit;
    fileName->setText(QStringLiteral("Velmo_%Y%m%d"));
    fileName->setSuffixes({QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("webp")});
    fileName->setCurrentSuffix(QStringLiteral("png"));
    combos->addRow(QObject::tr("File name"), fileName);
    auto* multi = new MultiSelectComboBox;
    multi->addItems({QObject::tr("Firefox"), QObject::tr("Terminal"), QObject::tr("Editor")});
    multi->setItemChecked(0, true);
    multi->setItemChecked(2, true);
    combos->addRow(QObject::tr("Programs"), multi);
    auto* popupMenu = new JuxPopupMenuButton;
    popupMenu->setMenuItems({JuxMenuItem(1, QChar(), QObject::tr("Rect"), QStringLiteral("R")),
                             JuxMenuItem(2, QChar(), QObject::tr("Oval"), QStringLiteral("E"))});
    combos->addRow(QObject::tr("Shape"), popupMenu);
    grid->addWidget(group(QObject::tr("Combo boxes"), combos), 2, 0);

    // QR cards and the broken-line form.
    auto* cards = new QHBoxLayout;
    auto* qr = new JuxQrCodeWidget(QSize(150, 150));
    qr->setQrCode(QStringLiteral("https://velmo.example/sign-in?code=4711"), JuxQrCodeWidget::High);
    QPixmap logo(40, 40);
    logo.fill(Qt::transparent);
    {
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(theme->mainColor());
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(logo.rect());
    }
    qr->setLogo(logo);
    auto* waiting = new JuxQrCodeWidget(QSize(150, 150));
    waiting->setLoading();
    cards->addWidget(qr);
    cards->addWidget(waiting);
    cards->addWidget(new JuxBrokenLineConfigWidget);
    grid->addWidget(group(QObject::tr("QR card and line form"), cards), 2, 1);

    auto* ocrLayout = new QVBoxLayout;
    ocrLayout->addWidget(createOcrLayerDemo());
    grid->addWidget(group(QObject::tr("Recognised text layer"), ocrLayout), 3, 0, 1, 2);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    page.resize(qMin(area.width() - 40, 1280), qMin(area.height() - 40, 980));
    page.move(area.topLeft() + QPoint(20, 20));
    page.show();

    // A moment later: a selection dragged over the first word, the bubble menu over it with its
    // colour grid, and the speech-bubble frame over the QR card.
    QPointer<JuxBubbleMenu> bubble;
    QPointer<BubbleFrame> frame;
    QTimer::singleShot(300, &page, [&] {
        const auto& chars = sample.data.characters;
        const QPointF from = view->mapFromScene(chars.at(6).polygon.boundingRect().center());
        const QPointF to = view->mapFromScene(chars.at(9).polygon.boundingRect().center());
        drag(view->viewport(), from, to);
        const QRect anchor(view->viewport()->mapToGlobal(from.toPoint()) - QPoint(0, 18),
                           QSize(int(to.x() - from.x()), 36));
        bubble = new JuxBubbleMenu;
        auto* mark = new QAction(QObject::tr("Strikeout"), bubble);
        auto* highlight = new QAction(QObject::tr("Highlight"), bubble);
        auto* copy = new QAction(QObject::tr("Copy"), bubble);
        for (QAction* action : {mark, highlight, copy}) {
            bubble->addAction(action);
        }
        bubble->setActionSelected(highlight, true);
        auto* palette = new JuxBubbleSubMenuColorPalette;
        palette->setColorList(QStringLiteral("#ff5a5a;#ffb020;#ffe14d;#43c463;#2d8cff;#a66bff"));
        palette->setCurrentColor(QColor(QStringLiteral("#ffe14d")));
        bubble->setSubMenu(palette);
        bubble->popup(anchor, QGuiApplication::primaryScreen()->availableGeometry());
        palette->show();
        frame = new BubbleFrame(QRect(line->mapToGlobal(QPoint(0, 0)), line->size()));
        frame->show();

        // --open shows one of the lists instead of the bubbles.
        const int openIndex = args.indexOf(QStringLiteral("--open"));
        const QString open = openIndex > 0 ? args.value(openIndex + 1) : QString();
        if (!open.isEmpty()) {
            bubble->close();
            frame->close();
        }
        if (open == QStringLiteral("arrows")) {
            startArrow->showPopup();
        } else if (open == QStringLiteral("fonts")) {
            fonts->showPopup();
            QTimer::singleShot(200, [fonts] {
                QAbstractItemView* list = fonts->view();
                const QPoint row = list->visualRect(list->model()->index(2, 0)).center();
                QMouseEvent hover(QEvent::MouseMove, row, list->viewport()->mapToGlobal(row), Qt::NoButton,
                                  Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(list->viewport(), &hover);
            });
        } else if (open == QStringLiteral("programs")) {
            multi->showPopup();
        }
    });

    scheduleScreenShot(app);
    const int quitIndex = args.indexOf(QStringLiteral("--quit-after"));
    if (quitIndex > 0 && quitIndex + 1 < args.size()) {
        QTimer::singleShot(args.at(quitIndex + 1).toInt(), &app, &QApplication::quit);
    }
    const int result = app.exec();
    delete bubble.data();
    delete frame.data();
    return result;
}
