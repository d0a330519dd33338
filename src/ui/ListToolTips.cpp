#include "ui/ListToolTips.h"

#include <QEvent>
#include <QListWidget>

namespace ui {

namespace {

class CutRowToolTips : public QObject
{
public:
    explicit CutRowToolTips(QListWidget *list)
        : QObject(list)
        , m_list(list)
    {
        list->installEventFilter(this);
        // The viewport has its new width only once it is resized itself, after the list.
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((watched == m_list->viewport() && event->type() == QEvent::Resize)
            || (watched == m_list && event->type() == QEvent::FontChange))
            updateCutRowToolTips(m_list);
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget *m_list;
};

} // namespace

void updateCutRowToolTips(QListWidget *list)
{
    const int width = list->viewport()->width() - 2 * list->frameWidth() - 8;
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setToolTip(metrics.horizontalAdvance(item->text()) > width ? item->text()
                                                                         : QString());
    }
}

void keepCutRowToolTips(QListWidget *list)
{
    new CutRowToolTips(list);
}

} // namespace ui
