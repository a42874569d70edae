// The combo boxes of every tool's option bar: each entry shown whole in every language, and each
// list opened from a bar in a scene kept on the screen.
#include "actionsbar/ActionsBar.h"
#include "editor/EditActions.h"
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerGraphicView.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "support/ScopedCatalogue.h"
#include "widget/WidgetTextFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct ToolBar
{
    QString tool;
    std::unique_ptr<EditActions> actions;
    ActionsBar* bar = nullptr;
};

// Every registered tool's options on a bar of its own; `view` set: bars in that view's scene.
std::vector<ToolBar> everyToolsBar(QGraphicsView* view, std::vector<std::unique_ptr<ActionsBar>>* owned)
{
    initMarkEdit();
    std::vector<ToolBar> bars;
    for (const QString& name : EditItemMeta::registeredNames()) {
        const EditItemMeta* meta = EditItemMeta::get(name);
        if (!meta || !meta->createActions) {
            continue;
        }
        ToolBar entry;
        entry.tool = name;
        entry.bar = ActionsBar::create(
            1.0, view ? ActionsBarModeGraphicsProxyWidget : ActionsBarModeIndenpWindow, nullptr, view);
        if (!entry.bar) {
            continue;
        }
        if (!view) {
            owned->emplace_back(entry.bar);
        }
        entry.actions.reset(meta->createActions(nullptr));
        entry.actions->setActionsBar(entry.bar, 0);
        entry.actions->refreshWidgets();
        // The folded-away options too.
        entry.bar->setAdvancedDisplayType(0, ActionsBarAdvancedAlwaysShown);
        bars.push_back(std::move(entry));
    }
    return bars;
}

QString boxName(const ToolBar& bar, const QComboBox* box)
{
    return bar.tool + QLatin1Char('/') + QLatin1String(box->metaObject()->className()) + QLatin1Char(' ') +
           box->objectName() + QLatin1Char(' ') + box->toolTip();
}

class OptionBarCombosInLanguage : public ::testing::TestWithParam<const char*>
{
};

} // namespace

TEST_P(OptionBarCombosInLanguage, EveryEntryIsShownWhole)
{
    const velmo::test::ScopedCatalogue catalogue(GetParam());
    ASSERT_TRUE(catalogue.ok());
    std::vector<std::unique_ptr<ActionsBar>> owned;
    const std::vector<ToolBar> bars = everyToolsBar(nullptr, &owned);
    int boxes = 0;
    int entries = 0;
    for (const ToolBar& bar : bars) {
        bar.bar->show();
        bar.bar->adjustSize();
        for (QComboBox* box : bar.bar->findChildren<QComboBox*>()) {
            ++boxes;
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                ++entries;
                for (const WidgetTextFit::Piece& piece : WidgetTextFit::piecesOf(box)) {
                    if (piece.kind != QLatin1String("combo")) {
                        continue;
                    }
                    EXPECT_LE(piece.needWidth, piece.haveWidth)
                        << qPrintable(boxName(bar, box)) << ": '" << qPrintable(piece.text) << "'";
                    EXPECT_LE(piece.needHeight, piece.haveHeight)
                        << qPrintable(boxName(bar, box)) << ": '" << qPrintable(piece.text) << "'";
                }
            }
        }
        bar.bar->hide();
    }
    EXPECT_GE(boxes, 10) << "the tools' bars hold fewer combo boxes than they show";
    RecordProperty("combo_boxes", boxes);
    RecordProperty("entries", entries);
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionBarCombosInLanguage, ::testing::Values(nullptr, "de-de", "zh-cn"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.param ? std::string(info.param[0] == 'd' ? "German" : "Chinese")
                                               : std::string("English");
                         });

// A bar's sheet sets its texts' font once it is scaled (a screen at ratio 2): a button whose
// width was taken from the label before cut "Clear All" in every language.
struct ScaledBarCase
{
    const char* language;
    double ratio;
};

class OptionBarLabelsScaled : public ::testing::TestWithParam<ScaledBarCase>
{
};

TEST_P(OptionBarLabelsScaled, EveryLabelIsShownWhole)
{
    const velmo::test::ScopedCatalogue catalogue(GetParam().language);
    ASSERT_TRUE(catalogue.ok());
    std::vector<std::unique_ptr<ActionsBar>> owned;
    const std::vector<ToolBar> bars = everyToolsBar(nullptr, &owned);
    int labels = 0;
    for (const ToolBar& bar : bars) {
        bar.bar->resetPixelRatio(float(GetParam().ratio));
        bar.bar->show();
        bar.bar->adjustSize();
        QCoreApplication::processEvents();
        for (QLabel* label : bar.bar->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) {
                continue;
            }
            ++labels;
            for (const WidgetTextFit::Piece& piece : WidgetTextFit::piecesOf(label)) {
                EXPECT_LE(piece.needWidth, piece.haveWidth)
                    << qPrintable(bar.tool) << ": '" << qPrintable(piece.text) << "' at " << GetParam().ratio;
            }
        }
        bar.bar->hide();
    }
    RecordProperty("labels", labels);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndRatios, OptionBarLabelsScaled,
                         ::testing::Values(ScaledBarCase{nullptr, 1.0}, ScaledBarCase{nullptr, 2.0},
                                           ScaledBarCase{"de-de", 1.0}, ScaledBarCase{"de-de", 2.0},
                                           ScaledBarCase{"zh-cn", 1.0}, ScaledBarCase{"zh-cn", 2.0}),
                         [](const ::testing::TestParamInfo<ScaledBarCase>& info) {
                             const std::string language =
                                 info.param.language ? (info.param.language[0] == 'd' ? "German" : "Chinese")
                                                     : "English";
                             return language + (info.param.ratio > 1.5 ? "_Ratio2" : "_Ratio1");
                         });

TEST(OptionBarCombosInAScene, ListsOpenInsideTheWorkAreaFromABarAtTheScreensBottom)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    TrigerGraphicView view(nullptr);
    view.setWindowFlags(Qt::FramelessWindowHint);
    view.setFrameShape(QFrame::NoFrame);
    view.setGeometry(screen->geometry());
    view.setSceneRect(QRectF(QPointF(0, 0), QSizeF(screen->geometry().size())));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const std::vector<ToolBar> bars = everyToolsBar(&view, nullptr);
    int boxes = 0;
    for (const ToolBar& bar : bars) {
        QGraphicsProxyWidget* proxy =
            createTrigerGraphicsProxyWidget(view.scene(), bar.bar, Qt::WindowFlags());
        // Where the test puts it, not beside a selection.
        bar.bar->setPosMode(PosModeManual);
        bar.bar->show();
        bar.bar->adjustSize();
        // A box at the bottom: no room for its list below.
        proxy->setPos(4, area.bottom() - screen->geometry().top() - bar.bar->height() - 2);
        for (QComboBox* box : bar.bar->findChildren<QComboBox*>()) {
            if (!box->isVisibleTo(bar.bar) || box->count() == 0) {
                continue;
            }
            ++boxes;
            box->showPopup();
            QWidget* list = box->view()->window();
            ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 10000))
                << qPrintable(boxName(bar, box));
            // Where the scene shows it, and where the list says it is.
            const QRect inScene = list->graphicsProxyWidget()
                                      ? list->graphicsProxyWidget()->sceneBoundingRect().toRect()
                                      : list->geometry();
            for (const QRect& shown : {inScene, list->frameGeometry()}) {
                EXPECT_TRUE(area.contains(shown))
                    << qPrintable(boxName(bar, box)) << " list at " << shown.x() << "," << shown.y() << " "
                    << shown.width() << "x" << shown.height() << " outside the work area " << area.width()
                    << "x" << area.height();
            }
            const QRect boxShown =
                proxy->sceneTransform()
                    .mapRect(QRectF(QPointF(box->mapTo(bar.bar, QPoint(0, 0))), QSizeF(box->size())))
                    .toAlignedRect();
            EXPECT_FALSE(inScene.intersects(boxShown))
                << qPrintable(boxName(bar, box)) << " list covers its box";
            box->hidePopup();
            ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, 10000));
        }
        bar.bar->hide();
    }
    EXPECT_GE(boxes, 10) << "the tools' bars hold fewer combo boxes than they show";
    RecordProperty("combo_boxes", boxes);
}
