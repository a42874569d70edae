// The preset list: the drop rules of its model and the selection kept across new lists.
#include "screenshot/custom/PresetListModel.h"
#include "screenshot/custom/PresetListPanel.h"

#include <QDataStream>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

PresetShotRect named(const char* name)
{
    PresetShotRect p;
    p.name = QString::fromLatin1(name);
    p.hasSize = true;
    p.size = QSize(10, 10);
    return p;
}

QStringList namesOf(const QList<PresetShotRect>& list)
{
    QStringList out;
    for (const PresetShotRect& p : list) {
        out << p.name;
    }
    return out;
}

QMimeData* rowPayload(const QByteArray& bytes, const char* type = PresetListModel::kMimeType)
{
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(type), bytes);
    return mime;
}

QByteArray rowBytes(qint32 row)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << row;
    return bytes;
}

class PresetListDrop : public ::testing::Test
{
protected:
    void SetUp() override { model.setPresets({named("a"), named("b"), named("c")}); }
    bool drop(const QByteArray& bytes, Qt::DropAction action, int row, const QModelIndex& parent = QModelIndex(),
              const char* type = PresetListModel::kMimeType)
    {
        std::unique_ptr<QMimeData> mime(rowPayload(bytes, type));
        return model.dropMimeData(mime.get(), action, row, 0, parent);
    }
    PresetListModel model;
};

TEST_F(PresetListDrop, PayloadIsTheRowBigEndian)
{
    std::unique_ptr<QMimeData> mime(model.mimeData({model.index(2, 0)}));
    EXPECT_EQ(mime->data(QLatin1String(PresetListModel::kMimeType)), QByteArray("\0\0\0\2", 4));
}

TEST_F(PresetListDrop, FirstBelowTheLastMovesIt)
{
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    EXPECT_TRUE(drop(rowBytes(0), Qt::MoveAction, -1));
    EXPECT_EQ(namesOf(model.presets()), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(PresetListDrop, OntoARowPlacesBeforeIt)
{
    EXPECT_TRUE(drop(rowBytes(2), Qt::MoveAction, -1, model.index(0, 0)));
    EXPECT_EQ(namesOf(model.presets()), (QStringList{"c", "a", "b"}));
}

struct RefusedDrop
{
    const char* what;
    QByteArray bytes;
    Qt::DropAction action;
    int row;
    const char* type;
};

class PresetListRefusedDrop : public PresetListDrop, public ::testing::WithParamInterface<RefusedDrop>
{
};

TEST_P(PresetListRefusedDrop, ChangesNothing)
{
    const RefusedDrop& c = GetParam();
    EXPECT_FALSE(drop(c.bytes, c.action, c.row, QModelIndex(), c.type)) << c.what;
    EXPECT_EQ(namesOf(model.presets()), (QStringList{"a", "b", "c"})) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresetListRefusedDrop,
    ::testing::Values(RefusedDrop{"onto itself", rowBytes(1), Qt::MoveAction, 1, PresetListModel::kMimeType},
                      RefusedDrop{"just below itself", rowBytes(1), Qt::MoveAction, 2, PresetListModel::kMimeType},
                      RefusedDrop{"row outside", rowBytes(3), Qt::MoveAction, 0, PresetListModel::kMimeType},
                      RefusedDrop{"negative row", rowBytes(-2), Qt::MoveAction, 0, PresetListModel::kMimeType},
                      RefusedDrop{"short data", QByteArray("\0\0", 2), Qt::MoveAction, 0, PresetListModel::kMimeType},
                      RefusedDrop{"copy action", rowBytes(0), Qt::CopyAction, 3, PresetListModel::kMimeType},
                      RefusedDrop{"other type", rowBytes(0), Qt::MoveAction, 3, "text/plain"}));

TEST_F(PresetListDrop, IgnoreActionIsAcceptedWithoutChange)
{
    EXPECT_TRUE(drop(rowBytes(0), Qt::IgnoreAction, 3));
    EXPECT_EQ(namesOf(model.presets()), (QStringList{"a", "b", "c"}));
}

class PresetListSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel.setPresets({named("a"), named("b"), named("c")});
        panel.setCurrentRow(1);
    }
    PresetListPanel panel;
};

TEST_F(PresetListSelection, MovedPresetStaysSelected)
{
    QSignalSpy changed(&panel, &PresetListPanel::sigCurrentIndexChanged);
    panel.setPresets({named("b"), named("a"), named("c")});
    EXPECT_EQ(panel.currentRow(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toInt(), 0);
}

TEST_F(PresetListSelection, MissingPresetSelectsTheSamePositionOrTheLast)
{
    QSignalSpy changed(&panel, &PresetListPanel::sigCurrentIndexChanged);
    panel.setPresets({named("x")});
    EXPECT_EQ(panel.currentRow(), 0);
    EXPECT_EQ(changed.count(), 1);
    panel.setPresets({});
    EXPECT_EQ(panel.currentRow(), -1);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last().first().toInt(), -1);
}

TEST_F(PresetListSelection, SameListEmitsNothingAndCountsItems)
{
    QSignalSpy changed(&panel, &PresetListPanel::sigCurrentIndexChanged);
    panel.setPresets({named("a"), named("b"), named("c")});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(panel.countLabel()->text(), QStringLiteral("3 items"));
}

TEST_F(PresetListSelection, ReorderReportsTheWholeList)
{
    QSignalSpy reordered(&panel, &PresetListPanel::sigPresetsReordered);
    std::unique_ptr<QMimeData> mime(panel.model()->mimeData({panel.model()->index(0, 0)}));
    ASSERT_TRUE(panel.model()->dropMimeData(mime.get(), Qt::MoveAction, 3, 0, QModelIndex()));
    ASSERT_EQ(reordered.count(), 1);
    EXPECT_EQ(namesOf(reordered.first().first().value<QList<PresetShotRect>>()), (QStringList{"b", "c", "a"}));
}

} // namespace
