#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/ArrowHeadComboBox.h"
#include "widget/ArrowHeadDelegate.h"
#include "widget/ArrowHeadPreview.h"
#include "widget/ColorRadioButton.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFontComboBox.h"
#include "widget/JuxFontListTooltip.h"
#include "widget/JuxFontListView.h"
#include "widget/JuxStyledComboBox.h"
#include "widget/JuxSuffixComboLineEdit.h"
#include "widget/MultiSelectComboBox.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QList<int> kinds(const QComboBox& box)
{
    QList<int> result;
    for (int i = 0; i < box.count(); ++i) {
        result.append(box.itemData(i, Qt::UserRole).toInt());
    }
    return result;
}

// Horizontal centre of the painted pixels of a box's field.
double paintedCentreX(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                sum += x;
                ++n;
            }
        }
    }
    return n ? sum / n : -1;
}

} // namespace

TEST(ArrowHeadComboBox, ListsTheKindsInItsOrder)
{
    ArrowHeadComboBox plain;
    EXPECT_EQ(kinds(plain), (QList<int>{0, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(plain.arrowType(), ArrowHeadNone);
    EXPECT_TRUE(plain.itemText(0).isEmpty());
    ArrowHeadComboBox withPullOut(ArrowHeadComboBox::StartArrow, nullptr,
                                  ArrowHeadComboBox::WithPullOutArrow);
    EXPECT_EQ(kinds(withPullOut), (QList<int>{0, 12, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    auto* delegate = qobject_cast<ArrowHeadDelegate*>(withPullOut.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_TRUE(delegate->isReversed());
    EXPECT_EQ(delegate->sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(70, 30));
}

TEST(ArrowHeadComboBox, ChoosingEmitsOnceAndSettingEmitsNothing)
{
    ArrowHeadComboBox box;
    QSignalSpy changed(&box, &ArrowHeadComboBox::arrowTypeChanged);
    box.setCurrentIndex(3); // kind 2
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).value<ArrowHeadType>(), ArrowHeadSolid);
    box.setCurrentIndex(3);
    EXPECT_EQ(changed.count(), 1);

    box.setArrowType(ArrowHeadOpenArrow); // not listed
    EXPECT_EQ(box.arrowType(), ArrowHeadOpenArrow);
    EXPECT_EQ(box.currentIndex(), 3);
    box.setArrowType(ArrowHeadOpenArrow);
    EXPECT_EQ(changed.count(), 1);
    box.setArrowType(ArrowHeadCross);
    EXPECT_EQ(box.currentIndex(), 10);
    EXPECT_EQ(changed.count(), 2);
}

TEST(ArrowHeadComboBox, HeadsGoToTheEditedEnd)
{
    const QPointF start(40, 20);
    const QPointF end(60, 20);
    // The pull-out circle sits at the far end, its tip at the edited one.
    const QPainterPath endPull = BuildArrowPreviewPath(ArrowHeadPullOut, false, start, end, 2.6);
    EXPECT_TRUE(endPull.contains(start));
    EXPECT_NEAR(endPull.boundingRect().left(), start.x() - 2.6 * 1.8, 0.01);
    EXPECT_NEAR(endPull.boundingRect().right(), end.x(), 0.01);
    const QPainterPath startPull = BuildArrowPreviewPath(ArrowHeadPullOut, true, start, end, 2.6);
    EXPECT_NEAR(startPull.boundingRect().right(), end.x() + 2.6 * 1.8, 0.01);
    EXPECT_NEAR(startPull.boundingRect().left(), start.x(), 0.01);

    // A solid head is taller than the line at its own end only.
    auto heightNear = [](const QPainterPath& path, double x) {
        QPainterPath strip;
        strip.addRect(QRectF(x - 1.5, 0, 3, 40));
        return path.intersected(strip).boundingRect().height();
    };
    const QPainterPath solidEnd = BuildArrowPreviewPath(ArrowHeadSolid, false, start, end, 2.6);
    EXPECT_GT(heightNear(solidEnd, end.x() - 3), heightNear(solidEnd, start.x() + 3) + 1);
    const QPainterPath solidStart = BuildArrowPreviewPath(ArrowHeadSolid, true, start, end, 2.6);
    EXPECT_GT(heightNear(solidStart, start.x() + 3), heightNear(solidStart, end.x() - 3) + 1);

    ArrowHeadComboBox box(ArrowHeadComboBox::EndArrow);
    box.resize(120, 30);
    box.setArrowType(ArrowHeadSolidDot);
    const double endCentre = paintedCentreX(box);
    box.setArrowDirection(ArrowHeadComboBox::StartArrow);
    EXPECT_TRUE(qobject_cast<ArrowHeadDelegate*>(box.itemDelegate())->isReversed());
    const double startCentre = paintedCentreX(box);
    EXPECT_GT(endCentre, startCentre) << "the dot moves to the left end";
}

TEST(ArrowHeadPreview, WidePreviewsShrinkAboutTheirCentre)
{
    QPainterPath wide;
    wide.addRect(QRectF(0, 0, 60, 4));
    QImage image(80, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    FillArrowPreview(&painter, wide, QPointF(30, 2), 30, Qt::black);
    painter.end();
    EXPECT_GT(qAlpha(image.pixel(16, 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(13, 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(47, 1)), 0);
}

TEST(JuxFontComboBox, HoverReportsEachRowOnce)
{
    JuxFontComboBox box;
    box.addItems(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono")});
    JuxFontListView* view = box.fontListView();
    ASSERT_EQ(box.view(), view);
    EXPECT_TRUE(box.currentFont().isEmpty() || box.currentFont() == QStringLiteral("DejaVu Sans"));
    QSignalSpy fonts(&box, &JuxFontComboBox::currentFontChanged);
    box.showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 2000));
    ASSERT_NE(view->sampleWindow(), nullptr);
    auto moveTo = [&](QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    };
    const QRect row0 = view->visualRect(view->model()->index(0, 0));
    const QRect row1 = view->visualRect(view->model()->index(1, 0));
    moveTo(row0.center());
    moveTo(row0.center() + QPoint(1, 1));
    moveTo(row1.center());
    ASSERT_EQ(fonts.count(), 2);
    EXPECT_EQ(fonts.at(0).at(0).value<QFont>().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(fonts.at(1).at(0).value<QFont>().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_FALSE(fonts.at(1).at(0).value<QFont>().resolve() & QFont::SizeResolved)
        << "size left to the caller";
    EXPECT_TRUE(view->sampleWindow()->isVisible());
    EXPECT_TRUE(view->sampleWindow()->label()->text().endsWith(QStringLiteral("\nVelmo 123")));
    EXPECT_TRUE(view->sampleWindow()->testAttribute(Qt::WA_ShowWithoutActivating));

    moveTo(QPoint(2, view->viewport()->height() + 5)); // off the rows
    EXPECT_EQ(view->hoveredRow(), -1);
    EXPECT_FALSE(view->sampleWindow()->isVisible());

    QPointer<JuxFontListTooltip> first = view->sampleWindow();
    box.hidePopup();
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000)) << "deleted when the list hides";
    box.showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 2000));
    EXPECT_NE(view->sampleWindow(), nullptr);
    box.hidePopup();
}

TEST(JuxFontListTooltip, StaysInsideItsBounds)
{
    const QRect bounds(0, 0, 800, 600);
    JuxFontListTooltip sample(nullptr, 1.0, bounds);
    sample.showPreview(QStringLiteral("DejaVu Sans"), QPoint(300, 300), QPoint(100, 300));
    EXPECT_EQ(sample.geometry().left(), 300) << "right of the list when there is room";
    sample.showPreview(QStringLiteral("DejaVu Sans"), QPoint(790, 300), QPoint(500, 300));
    EXPECT_EQ(sample.geometry().right(), 500) << "else left of it";
    sample.showPreview(QStringLiteral("DejaVu Sans"), QPoint(300, 595), QPoint(100, 595));
    EXPECT_EQ(sample.geometry().bottom(), bounds.bottom());
    sample.showPreview(QStringLiteral("DejaVu Sans"), QPoint(300, 2), QPoint(100, 2));
    EXPECT_EQ(sample.geometry().top(), bounds.top());
}

TEST(JuxStyledComboBox, ListShowsEveryRowAndTheLongestText)
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("QListView { color: red; }"));
    auto* layout = new QHBoxLayout(&window);
    auto* box = new JuxStyledComboBox;
    layout->addWidget(box);
    for (int i = 0; i < 30; ++i) {
        box->addItem(QStringLiteral("Item %1").arg(i));
    }
    const QString longest = QStringLiteral("A very long item text that is wider than the box");
    box->addItem(longest);
    box->setFixedWidth(100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->showPopup();
    QAbstractItemView* view = box->view();
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    int rows = 0;
    for (int i = 0; i < box->count(); ++i) {
        rows += view->sizeHintForRow(i);
    }
    EXPECT_EQ(view->height(), rows + 4 * box->count() + 8);
    EXPECT_EQ(view->width(), QFontMetrics(view->font()).horizontalAdvance(longest) + 32);
    EXPECT_EQ(view->styleSheet(), window.styleSheet());
    box->hidePopup();
}

TEST(JuxSuffixComboLineEdit, SuffixesAreShownWithoutSignals)
{
    JuxSuffixComboLineEdit edit;
    QSignalSpy picked(&edit, &JuxSuffixComboLineEdit::sigSuffixSelected);
    edit.setSuffixes({QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("webp")});
    EXPECT_EQ(edit.suffixComboBox()->currentIndex(), -1);
    edit.setCurrentSuffix(QStringLiteral("jpg"));
    EXPECT_EQ(edit.suffixComboBox()->currentText(), QStringLiteral("jpg"));
    edit.setCurrentSuffix(QStringLiteral("JPG"));
    EXPECT_EQ(edit.suffixComboBox()->currentIndex(), -1) << "case matters";
    EXPECT_EQ(picked.count(), 0);
    edit.suffixComboBox()->setCurrentIndex(2); // as a pick in the list does
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.first().at(0).toString(), QStringLiteral("webp"));
    EXPECT_EQ(edit.suffixComboBox()->itemData(0, Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter));
}

TEST(JuxSuffixComboLineEdit, SelectorSitsAtTheRightEnd)
{
    JuxSuffixComboLineEdit edit;
    const double r = qMax(1.0, getPixelRatio(static_cast<const QWidget*>(&edit)));
    const int s76 = qMax(1, qRound(76 * r));
    EXPECT_EQ(edit.suffixComboBox()->width(), s76);
    EXPECT_EQ(edit.textMargins().right(), qMax(1, qRound(6 * r)) + s76);
    edit.resize(300, 30);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    const int f = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
    EXPECT_EQ(edit.suffixComboBox()->height(), 30 - 2 * f);
    EXPECT_EQ(edit.suffixComboBox()->x(), edit.rect().right() - f - s76);
    edit.resize(300, 2 * f);
    EXPECT_EQ(edit.suffixComboBox()->height(), 1);
}

TEST(JuxSuffixComboLineEdit, ReplacesAnEditInItsLayout)
{
    QWidget page;
    auto* outer = new QHBoxLayout(&page);
    auto* inner = new QHBoxLayout;
    outer->addLayout(inner);
    auto* old = new QLineEdit(QStringLiteral("Velmo_%Y"));
    old->setObjectName(QStringLiteral("fileName"));
    old->setPlaceholderText(QStringLiteral("name"));
    old->setToolTip(QStringLiteral("tip"));
    inner->addWidget(old);
    JuxSuffixComboLineEdit* replaced = JuxSuffixComboLineEdit::replaceLineEdit(old);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->objectName(), QStringLiteral("fileName"));
    EXPECT_EQ(replaced->text(), QStringLiteral("Velmo_%Y"));
    EXPECT_EQ(replaced->placeholderText(), QStringLiteral("name"));
    EXPECT_EQ(replaced->toolTip(), QStringLiteral("tip"));
    EXPECT_EQ(inner->indexOf(replaced), 0);
    EXPECT_EQ(inner->indexOf(old), -1);
    EXPECT_TRUE(old->isHidden());
    EXPECT_EQ(JuxSuffixComboLineEdit::replaceLineEdit(replaced), replaced);
}

namespace {

qint64 gNow = 5000000;

} // namespace

TEST(MultiSelectComboBox, SummaryFollowsListOrderAndSaysNothingWhenNothingIsChosen)
{
    MultiSelectComboBox box;
    EXPECT_EQ(box.summaryEdit()->text(), QStringLiteral("Nothing")) << "empty, it says so";
    box.addItem(QStringLiteral("A"), 1);
    box.addItem(QStringLiteral("B"), 2);
    box.addItems({QStringLiteral("abcdefgh"), QStringLiteral("ijklmno")});
    EXPECT_EQ(box.property("class").toString(), QStringLiteral("MultiSelectComboBox"));
    EXPECT_EQ(box.summaryEdit()->text(), QStringLiteral("Nothing"));
    QSignalSpy changed(&box, &MultiSelectComboBox::selectionChanged);
    box.setItemChecked(1, true);
    box.setItemChecked(0, true);
    EXPECT_EQ(box.summaryEdit()->text(), QStringLiteral("A, B"));
    EXPECT_EQ(box.summaryEdit()->toolTip(), QStringLiteral("A, B"));
    box.setItemChecked(0, true);
    EXPECT_EQ(changed.count(), 2) << "setting the same state emits nothing";

    box.ResetSelection();
    box.setCurrentText(QStringList{QStringLiteral("abcdefgh"), QStringLiteral("ijklmno")});
    EXPECT_EQ(box.summaryEdit()->text(), QStringLiteral("abcdefgh, ijklmno"));
    box.setItemChecked(0, true);
    EXPECT_EQ(box.summaryEdit()->text(), QStringLiteral("A, abcdefgh, ijklmno"));
    EXPECT_EQ(box.currentText(),
              (QStringList{QStringLiteral("A"), QStringLiteral("abcdefgh"), QStringLiteral("ijklmno")}));

    changed.clear();
    box.ResetSelection();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(box.summaryEdit()->text(), QStringLiteral("Nothing"));
    EXPECT_EQ(box.summaryEdit()->toolTip(), QStringLiteral("Nothing"));
    EXPECT_TRUE(box.currentText().isEmpty());
}

// Shown in a field too narrow for the whole, the summary ends in an ellipsis and its tool tip
// holds the whole; a label changed later shows at once.
TEST(MultiSelectComboBox, ANarrowFieldShortensTheSummaryAtItsEnd)
{
    MultiSelectComboBox box;
    box.addItems({QStringLiteral("Copy file"), QStringLiteral("Copy path")});
    box.setItemChecked(0, true);
    box.setItemChecked(1, true);
    box.setMinimumWidth(0);
    box.setFixedWidth(90);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QString shown = box.summaryEdit()->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << qPrintable(shown);
    EXPECT_TRUE(QStringLiteral("Copy file, Copy path").startsWith(shown.chopped(1))) << qPrintable(shown);
    EXPECT_EQ(box.summaryEdit()->toolTip(), QStringLiteral("Copy file, Copy path"));
    box.setFixedWidth(400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.summaryEdit()->text() == QStringLiteral("Copy file, Copy path"); }));
    box.setItemLabel(1, QStringLiteral("Pfad kopieren"));
    EXPECT_EQ(box.summaryEdit()->text(), QStringLiteral("Copy file, Pfad kopieren"));
}

TEST(MultiSelectComboBox, TextsCheckOnlyAndDataIsFound)
{
    MultiSelectComboBox box;
    box.addItem(QStringLiteral("one"), 7);
    box.addItem(QStringLiteral("two"), 7);
    box.addItem(QStringLiteral("three"), 9);
    box.setItemChecked(2, true);
    box.setCurrentText(QStringList{QStringLiteral("one")});
    box.setCurrentText(QStringLiteral("two"));
    bool checked = false;
    QVariant data;
    box.getItemData(2, checked, data);
    EXPECT_TRUE(checked) << "naming texts unchecks nothing";
    EXPECT_EQ(data.toInt(), 9);
    box.getItemData(1, checked, data);
    EXPECT_FALSE(checked) << "the single-string overload does nothing";
    EXPECT_EQ(box.findItemByUserData(7), 0);
    EXPECT_EQ(box.findItemByUserData(8), -1);
    box.clear();
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.summaryEdit()->text(), QStringLiteral("Nothing"));
}

TEST(MultiSelectComboBox, KeysAndWheelChangeNothing)
{
    MultiSelectComboBox box;
    box.addItems({QStringLiteral("a"), QStringLiteral("b")});
    QSignalSpy changed(&box, &MultiSelectComboBox::selectionChanged);
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Space);
    QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    EXPECT_EQ(changed.count(), 0);
}

TEST(MultiSelectComboBox, ReleaseRightAfterClosingDoesNotReopen)
{
    MultiSelectComboBox::setClockForTest([] { return gNow; });
    MultiSelectComboBox box;
    box.addItems({QStringLiteral("a"), QStringLiteral("b")});
    box.resize(200, 30);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QCursor::setPos(box.mapToGlobal(QPoint(-50, -50)));
    auto release = [&] {
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5),
                       box.summaryEdit()->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(box.summaryEdit(), &up);
    };
    release();
    EXPECT_TRUE(box.view()->isVisible()) << "the first release ever opens";
    box.hidePopup();
    ASSERT_FALSE(box.view()->isVisible());
    gNow += 200;
    release();
    EXPECT_FALSE(box.view()->isVisible());
    gNow += 400;
    release();
    EXPECT_TRUE(box.view()->isVisible());
    box.hidePopup();
    MultiSelectComboBox::setClockForTest(nullptr);
}

// A widget that brings a style of its own may not let it go before every widget it styles: under a
// window's sheet Qt's sheet style keeps a bare pointer to it, and a font list that still held the
// focus as its window closed was styled by a style its combo box had already deleted. Each kind
// that brings one, in the common window sheet, closed with its list open or itself focused.
TEST(OwnStyles, AWindowClosedWhileItsListHoldsTheFocusUsesNoStyleThatIsGone)
{
    struct Kind
    {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
    };
    const std::vector<Kind> kinds{
        {"JuxComboBox", [](QWidget* p) { return new JuxComboBox(p); }},
        {"JuxComboBox with its own list", [](QWidget* p) { return new JuxComboBox(p, 1, true); }},
        {"JuxFontComboBox", [](QWidget* p) { return new JuxFontComboBox(p); }},
        {"JuxStyledComboBox", [](QWidget* p) { return new JuxStyledComboBox(p); }},
        {"ArrowHeadComboBox",
         [](QWidget* p) { return new ArrowHeadComboBox(ArrowHeadComboBox::EndArrow, p); }},
        {"MultiSelectComboBox", [](QWidget* p) { return new MultiSelectComboBox(p); }},
        {"QComboBox in the theme",
         [](QWidget* p) {
             auto* box = new QComboBox(p);
             JuxStyleTheme::instance()->preProcess(box);
             return box;
         }},
        {"ColorRadioButton", [](QWidget* p) { return new ColorRadioButton(p); }},
    };
    for (const Kind& kind : kinds) {
        {
            SCOPED_TRACE(kind.name);
            auto window = std::make_unique<QWidget>();
            window->setGeometry(300, 200, 360, 120);
            QWidget* widget = kind.make(window.get());
            widget->setGeometry(20, 20, 240, 32);
            auto* box = qobject_cast<QComboBox*>(widget);
            if (box && box->count() == 0) {
                box->addItems({QStringLiteral("First entry"), QStringLiteral("Second entry")});
            }
            AppleStyleParams style;
            style.withCommonWindowQss = true;
            JuxStyleTheme::instance()->appleStyleTo(window.get(), style);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            QWidget* focused = widget;
            if (box) {
                box->showPopup();
                focused = box->view();
                ASSERT_TRUE(QTest::qWaitFor([&] { return focused->isVisible(); }, 5000));
            }
            focused->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == focused; }, 5000));
            window.reset();
            EXPECT_EQ(QApplication::focusWidget(), nullptr);
        }
    }
}
