#pragma once

#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/EditItemTypeParams.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"

#include <QGraphicsRectItem>
#include <QList>
#include <QPen>

namespace velmo::test {

// A parameter map on a plain graphics item, recording what it was asked to apply.
class ParamsProbe : public EditItemParams, public QGraphicsRectItem
{
public:
    void applyParams(bool restoring, const QMap<QString, QVariant>& params) override
    {
        applied.append({restoring, params});
    }
    struct Apply
    {
        bool restoring;
        QMap<QString, QVariant> params;
    };
    QList<Apply> applied;
};

// A parameter map that is no graphics item.
class BareParams : public EditItemParams
{
public:
    void applyParams(bool, const QMap<QString, QVariant>&) override { ++applies; }
    int applies = 0;
};

// The smallest annotation kind: a box whose "Size" parameter sets its rectangle.
class TestBoxItem : public EditItem, public QGraphicsRectItem
{
public:
    static const char* kindName() { return "TestBox"; }

    TestBoxItem(QPointF scenePos, TrigerGraphicEditManage* manage)
        : EditItem(QString::fromLatin1(kindName()), manage), QGraphicsRectItem(manage)
    {
        setPos(scenePos);
        initParams();
    }
    TestBoxItem(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
        : EditItem(manage), QGraphicsRectItem(manage)
    {
        loadSaveParams(params);
    }
    void applyParams(bool, const QMap<QString, QVariant>&) override
    {
        setRect(QRectF(QPointF(0, 0), getParam(QStringLiteral("Size"), QSizeF(10, 10)).toSizeF()));
        ++applies;
    }
    void initParams() override { setParam(QStringLiteral("Size"), QSizeF(10, 10)); }
    void saveParamsToConfig() override {}
    void aboutToRemove() override { ++removals(); }
    static int& removals()
    {
        static int count = 0;
        return count;
    }
    int applies = 0;

    static bool& failCreation()
    {
        static bool fail = false;
        return fail;
    }
    static EditItem* create(const QPointF& p, TrigerGraphicEditManage* m) { return new TestBoxItem(p, m); }
    static EditItem* createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* m)
    {
        return failCreation() ? nullptr : new TestBoxItem(params, m);
    }
    static EditItemMeta* meta()
    {
        static EditItemMeta record;
        if (record.name.isEmpty()) {
            record.name = QString::fromLatin1(kindName());
            record.title = "Test box";
            record.create = &create;
            record.createByData = &createByData;
            record.createTypeParams = []() -> EditItemTypeParams* { return new TestTypeParams; };
        }
        return &record;
    }
    // Registered once per process, beside the built-in kinds.
    static void ensureRegistered()
    {
        if (!EditItemMeta::get(QString::fromLatin1(kindName()))) {
            EditItemMeta::registerKind(meta(), 512, 99, -1);
        }
    }

    class TestTypeParams : public EditItemTypeParams
    {
    public:
        TestTypeParams() : EditItemTypeParams(QString::fromLatin1(TestBoxItem::kindName())) {}
        void applyParams() override { ++applies; }
        int applies = 0;
    };
};

// A registered kind whose items are not built: its record has no factories.
inline void ensureUnbuiltKindRegistered()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = QStringLiteral("Unbuilt");
        record.title = "Unbuilt";
    }
    if (!EditItemMeta::get(record.name)) {
        EditItemMeta::registerKind(&record, 512, 98, -1);
    }
}

// A canvas: view, scene and an edit manager over its rectangle.
struct TestCanvas
{
    explicit TestCanvas(QRectF rect = QRectF(0, 0, 400, 300), int type = TrigerGraphicEditManage::PinWindow)
    {
        view = new TrigerGraphicView(nullptr);
        scene = view->graphicScene();
        scene->setSceneRect(rect);
        scene->setProperty("SceneRect", rect);
        manage = new TrigerGraphicEditManage(rect, view, type);
        scene->addItem(manage);
    }
    ~TestCanvas() { delete view; }
    TestCanvas(const TestCanvas&) = delete;
    TestCanvas& operator=(const TestCanvas&) = delete;

    TrigerGraphicView* view = nullptr;
    TrigerGraphicScene* scene = nullptr;
    TrigerGraphicEditManage* manage = nullptr;
};

} // namespace velmo::test
