/*
 * Paints icon cells with a picture made for the pixel ratio of the device being painted on, where
 * that differs from the application's; other cells go to the base delegate.
 */
#include "mainwindow/GameRowsDelegate.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "mainwindow/GamesListModel.h"

namespace mainwindow {

GameRowsDelegate::GameRowsDelegate(const GamesListModel *model, QObject *parent)
    : ui::CutOffToolTipDelegate(parent)
    , m_model(model)
{
}

void GameRowsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // At the application's own ratio the model's decoration already has the right pixels.
    if (index.column() != GamesListModel::IconColumn
        || qFuzzyCompare(ratio, qGuiApp->devicePixelRatio())) {
        ui::CutOffToolTipDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QImage picture
        = m_model->pictureOf(index.data(GamesListModel::SlotRole).toLongLong(), ratio);
    // With a null picture, the icon that initStyleOption() took from the model stays.
    if (!picture.isNull()) {
        item.icon = QIcon(QPixmap::fromImage(picture));
        // In logical pixels: 48 device pixels at ratio 1.5 take up 32.
        item.decorationSize = picture.deviceIndependentSize().toSize();
    }
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
}

} // namespace mainwindow
