#include "tutorial/TutorialViewport.h"

#include "tutorial/pieces/TutorialColors.h"
#include "widget2/ScrollBar.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace JuxTutorial {

TutorialViewport::TutorialViewport(QWidget* page, QWidget* parent)
    : JuxWidget2::BaseWidget(parent), m_scrollArea(new QScrollArea(this)),
      m_horizontalBar(new JuxWidget2::ScrollBar(Qt::Horizontal, this)),
      m_verticalBar(new JuxWidget2::ScrollBar(Qt::Vertical, this))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidget(page);
    layout->addWidget(m_scrollArea, 0, 0);
    layout->addWidget(m_verticalBar, 0, 1);
    layout->addWidget(m_horizontalBar, 1, 0);
    m_horizontalBar->hide();
    m_verticalBar->hide();
    wire(Qt::Horizontal, m_horizontalBar);
    wire(Qt::Vertical, m_verticalBar);
    onThemeChanged();
}

void TutorialViewport::wire(Qt::Orientation orientation, JuxWidget2::ScrollBar* themed)
{
    QScrollBar* native = orientation == Qt::Horizontal ? m_scrollArea->horizontalScrollBar()
                                                       : m_scrollArea->verticalScrollBar();
    connect(native, &QScrollBar::rangeChanged, this, [this, native, themed](int min, int max) {
        themed->setRange(min, max);
        themed->setPageStep(native->pageStep());
        updateScrollBars();
    });
    connect(native, &QScrollBar::valueChanged, themed, &JuxWidget2::ScrollBar::setValue);
    connect(themed, &JuxWidget2::ScrollBar::sigValueChanged, native, &QScrollBar::setValue);
}

QWidget* TutorialViewport::widget() const
{
    return m_scrollArea->widget();
}

void TutorialViewport::setWidget(QWidget* page)
{
    // No page would leave the window empty: the current one stays.
    if (!page || page == m_scrollArea->widget()) {
        return;
    }
    if (QWidget* old = m_scrollArea->takeWidget()) {
        old->setParent(this);
        old->hide();
    }
    m_scrollArea->setWidget(page);
    m_scrollArea->horizontalScrollBar()->setValue(0);
    m_scrollArea->verticalScrollBar()->setValue(0);
    page->show();
    updateScrollBars();
    updateGeometry();
}

QSize TutorialViewport::sizeHint() const
{
    QWidget* page = m_scrollArea->widget();
    return page ? page->sizeHint() : QSize();
}

void TutorialViewport::resizeEvent(QResizeEvent* event)
{
    JuxWidget2::BaseWidget::resizeEvent(event);
    updateScrollBars();
}

void TutorialViewport::onThemeChanged()
{
    QPalette pal = palette();
    const QColor surface = TutorialColors::surface(ColorTheme());
    pal.setBrush(QPalette::All, QPalette::Window, surface);
    pal.setBrush(QPalette::All, QPalette::Base, surface);
    setPalette(pal);
    setAutoFillBackground(true);
}

void TutorialViewport::updateScrollBars()
{
    QWidget* page = m_scrollArea->widget();
    if (!page) {
        return;
    }
    // Decided on the whole area, bars or not: a bar shown for a moment (a page switched in before
    // the window fitted it) would otherwise keep itself, and the other, shown.
    const QSize need = page->minimumSize().expandedTo(page->minimumSizeHint());
    // The scroll area gives a page its height for the viewport's width where that is more.
    auto heightAt = [page, need](int width) {
        return page->hasHeightForWidth() ? qMax(need.height(), page->heightForWidth(width)) : need.height();
    };
    const QSize avail = contentsRect().size();
    const int barHeight = m_horizontalBar->sizeHint().height();
    const int barWidth = m_verticalBar->sizeHint().width();
    const int h1 = need.width() > avail.width() ? barHeight : 0;
    const int vw = heightAt(avail.width()) > avail.height() - h1 ? barWidth : 0;
    const int hh = need.width() > avail.width() - vw ? barHeight : 0;
    m_horizontalBar->setVisible(hh > 0);
    m_verticalBar->setVisible(heightAt(avail.width() - vw) > avail.height() - hh);
}

} // namespace JuxTutorial
