#include "ui/FocusClaims.h"

#include <utility>

#include "ui/ListHeaders.h"
#include "ui/QtInterfacePassage.h"
#include "ui/SortingHeader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

namespace ui {

namespace {

// Where Qt's interface of `view` has the header cell of its column 0: a table's first part is
// the corner of its two headers (the rows' header, hidden or not, counts).
int firstHeaderPlace(const QAbstractItemView *view)
{
    return qobject_cast<const QTableView *>(view) ? 1 : 0;
}

// A tab of a tab bar or a cell of an item view as Qt makes it, but focused only while its
// control holds the keyboard. Qt's part is looked up by its id at each call: a change of the
// list's rows may delete it, and this one is then no longer valid.
class PartOfControl : public QAccessibleInterface,
                      public QAccessibleTableCellInterface,
                      public QAccessibleActionInterface
{
public:
    PartOfControl(QWidget *control, QAccessibleInterface *qtPart)
        : m_control(control)
        , m_qtPart(QAccessible::uniqueId(qtPart))
    {
    }

    QAccessibleInterface *qtPart() const { return QAccessible::accessibleInterface(m_qtPart); }
    QAccessible::Id qtPartId() const { return m_qtPart; }

    // Stands for `newer` from now on: Qt's tree views make a new cell each time one is asked for,
    // and keep none of them, so the one it stood for before is freed.
    void follow(QAccessibleInterface *newer)
    {
        const QAccessible::Id id = QAccessible::uniqueId(newer);
        if (id == m_qtPart)
            return;
        const QAccessible::Id before = std::exchange(m_qtPart, id);
        if (QAccessible::accessibleInterface(before))
            QAccessible::deleteAccessibleInterface(before);
    }

    bool isValid() const override
    {
        const QAccessibleInterface *part = qtPart();
        return m_control && part && part->isValid();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        const QAccessibleInterface *part = qtPart();
        return part ? part->window() : nullptr;
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        const QAccessibleInterface *part = qtPart();
        return part ? part->relations(match)
                    : QList<QPair<QAccessibleInterface *, QAccessible::Relation>>();
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_control.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        const QAccessibleInterface *part = qtPart();
        return part ? part->text(t) : QString();
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (QAccessibleInterface *part = qtPart())
            part->setText(t, text);
    }
    QRect rect() const override
    {
        const QAccessibleInterface *part = qtPart();
        return part ? part->rect() : QRect();
    }
    QAccessible::Role role() const override
    {
        const QAccessibleInterface *part = qtPart();
        return part ? part->role() : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        const QAccessibleInterface *part = qtPart();
        if (!part) {
            QAccessible::State gone;
            gone.invalid = true;
            return gone;
        }
        QAccessible::State state = part->state();
        if (!hasTheKeyboard(m_control))
            state.focused = false;
        // Qt tells the cells of a list that takes no clicks as enabled: a reader would offer
        // them to be chosen.
        if (m_control && !m_control->isEnabled()) {
            state.disabled = true;
            state.selectable = false;
            state.focusable = false;
        }
        // A column's header the keyboard goes to is focusable, and focused while it is there.
        if (const auto *header = qobject_cast<const SortingHeader *>(sortingHeader())) {
            state.focusable = header->isEnabled();
            state.focused = hasTheKeyboard(header) && header->currentSection() == headerSection();
        }
        // Qt 6.4 gives a tab the state of its bar: the tab chosen would be told as not selected
        // as it is chosen.
        if (const auto *bar = qobject_cast<const QTabBar *>(m_control.data())) {
            const QAccessibleInterface *control = parent();
            state.selectable = true;
            state.selected = control && control->indexOfChild(this) == bar->currentIndex();
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        QAccessibleInterface *part = qtPart();
        if (!part)
            return nullptr;
        if (type == QAccessible::TableCellInterface)
            return part->tableCellInterface() ? static_cast<QAccessibleTableCellInterface *>(this)
                                              : nullptr;
        if (type == QAccessible::ActionInterface)
            return part->actionInterface() || sortingHeader()
                ? static_cast<QAccessibleActionInterface *>(this)
                : nullptr;
        return part->interface_cast(type);
    }

    bool isSelected() const override { return cell() && cell()->isSelected(); }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        return cell() ? ours(cell()->columnHeaderCells()) : QList<QAccessibleInterface *>();
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        return cell() ? ours(cell()->rowHeaderCells()) : QList<QAccessibleInterface *>();
    }
    int columnIndex() const override { return cell() ? cell()->columnIndex() : -1; }
    int rowIndex() const override { return cell() ? cell()->rowIndex() : -1; }
    int columnExtent() const override { return cell() ? cell()->columnExtent() : 0; }
    int rowExtent() const override { return cell() ? cell()->rowExtent() : 0; }
    QAccessibleInterface *table() const override { return parent(); }

    // A column's header that sorts its list by a click is pressed as it is clicked: Qt's has no
    // action, so a reader could sort only by clicking at its place on the screen.
    QStringList actionNames() const override
    {
        if (sortingHeader())
            return {pressAction()};
        return action() ? action()->actionNames() : QStringList();
    }
    QString localizedActionName(const QString &name) const override
    {
        if (sortingHeader())
            return QAccessibleActionInterface::localizedActionName(name);
        return action() ? action()->localizedActionName(name) : QString();
    }
    QString localizedActionDescription(const QString &name) const override
    {
        if (sortingHeader())
            return QAccessibleActionInterface::localizedActionDescription(name);
        return action() ? action()->localizedActionDescription(name) : QString();
    }
    // A cell's action is a click on it, as a switch or voice control gives it: its row becomes
    // the list's current row, which the window follows (Qt's own only selects it).
    void doAction(const QString &name) override
    {
        if (QHeaderView *header = sortingHeader()) {
            if (name == pressAction() && header->isEnabled())
                sortAsAClickDoes(header, headerSection());
            return;
        }
        auto *view = qobject_cast<QAbstractItemView *>(m_control.data());
        const QModelIndex index = view && cell() ? indexOfCell(view) : QModelIndex();
        if (!index.isValid()) {
            if (QAccessibleActionInterface *act = action())
                act->doAction(name);
            return;
        }
        if (!view->isEnabled() || !(index.flags() & Qt::ItemIsEnabled))
            return;
        // A row of a drop-down's open list is chosen by a click, which closes the list.
        if (QComboBox *combo = comboOfList(view)) {
            combo->hidePopup();
            combo->setCurrentIndex(index.row());
            Q_EMIT combo->activated(index.row());
            Q_EMIT combo->textActivated(combo->currentText());
            return;
        }
        view->setCurrentIndex(index);
        Q_EMIT view->pressed(index);
        Q_EMIT view->clicked(index);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (sortingHeader())
            return {};
        return action() ? action()->keyBindingsForAction(name) : QStringList();
    }

private:
    // The column's header this part is the cell of, where a click on it sorts the list.
    QHeaderView *sortingHeader() const
    {
        const QAccessibleInterface *part = qtPart();
        if (!part || part->role() != QAccessible::ColumnHeader)
            return nullptr;
        QHeaderView *header = columnsHeaderOf(qobject_cast<QAbstractItemView *>(m_control.data()));
        return sortsByAClick(header) ? header : nullptr;
    }
    // The logical column of this header cell.
    int headerSection() const
    {
        const QAccessibleInterface *control = parent();
        const int place = control ? control->indexOfChild(this) : -1;
        return place < 0
            ? -1
            : place - firstHeaderPlace(qobject_cast<QAbstractItemView *>(m_control.data()));
    }

    // The drop-down whose list `view` is.
    static QComboBox *comboOfList(const QAbstractItemView *view)
    {
        for (QWidget *up = view->parentWidget(); up; up = up->parentWidget()) {
            if (auto *combo = qobject_cast<QComboBox *>(up); combo && combo->view() == view)
                return combo;
        }
        return nullptr;
    }

    // The model's index of this cell: a tree counts its rows as they stand open, from the top.
    QModelIndex indexOfCell(const QAbstractItemView *view) const
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return {};
        const int row = cell()->rowIndex();
        const int column = cell()->columnIndex();
        if (auto *tree = qobject_cast<const QTreeView *>(view)) {
            QModelIndex at = model->index(0, 0, tree->rootIndex());
            for (int i = 0; i < row && at.isValid(); ++i)
                at = tree->indexBelow(at);
            return at.isValid() ? at.siblingAtColumn(column) : QModelIndex();
        }
        return model->index(row, column, view->rootIndex());
    }
    QAccessibleTableCellInterface *cell() const
    {
        QAccessibleInterface *part = qtPart();
        return part ? part->tableCellInterface() : nullptr;
    }
    QAccessibleActionInterface *action() const
    {
        QAccessibleInterface *part = qtPart();
        return part ? part->actionInterface() : nullptr;
    }

    // The parts of the control among Qt's `parts` (its header cells), as this program gives them.
    QList<QAccessibleInterface *> ours(const QList<QAccessibleInterface *> &parts) const;

    QPointer<QWidget> m_control;
    QAccessible::Id m_qtPart;
};

// A tab bar or an item view as Qt makes it, whose tabs or cells are given as parts that claim
// the focus only while it holds the keyboard. Qt's interface lives as long as the widget: the
// accessibility cache keeps it beside this one and deletes both with the widget.
class ControlWithParts : public QtInterfacePassage, public QAccessibleTableInterface
{
public:
    ControlWithParts(QWidget *control, QAccessibleInterface *qt)
        : QtInterfacePassage(control, qt)
        , m_control(control)
    {
    }
    ~ControlWithParts() override
    {
        for (QAccessible::Id id : std::as_const(m_parts))
            QAccessible::deleteAccessibleInterface(id);
        for (const int place : m_treeParts.keys())
            forgetTreePart(place);
    }
    ControlWithParts(const ControlWithParts &) = delete;
    ControlWithParts &operator=(const ControlWithParts &) = delete;

    // The program's part for Qt's `qtPart`; a widget of its own (a tab bar's scroll button) as
    // it is.
    QAccessibleInterface *partFor(QAccessibleInterface *qtPart) const
    {
        if (!qtPart || qtPart->object())
            return qtPart;
        // A tree's part is known by its place: Qt makes a new one at each ask.
        if (qobject_cast<const QTreeView *>(m_control.data())) {
            if (const int place = qt()->indexOfChild(qtPart); place >= 0) {
                if (auto *known = static_cast<PartOfControl *>(
                        QAccessible::accessibleInterface(m_treeParts.value(place)))) {
                    known->follow(qtPart);
                    return known;
                }
                auto *part = new PartOfControl(m_control, qtPart);
                m_treeParts.insert(place, QAccessible::registerAccessibleInterface(part));
                return part;
            }
        }
        const QAccessible::Id qtId = QAccessible::uniqueId(qtPart);
        if (const QAccessible::Id known = m_parts.value(qtId))
            return QAccessible::accessibleInterface(known);
        auto *part = new PartOfControl(m_control, qtPart);
        m_parts.insert(qtId, QAccessible::registerAccessibleInterface(part));
        return part;
    }

    QAccessibleInterface *focusChild() const override
    {
        return hasTheKeyboard(m_control) ? partFor(qt()->focusChild()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return partFor(qt()->childAt(x, y));
    }
    QAccessibleInterface *child(int index) const override { return partFor(qt()->child(index)); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *part = dynamic_cast<const PartOfControl *>(child);
        if (!part)
            return child ? qt()->indexOfChild(child) : -1;
        QAccessibleInterface *qtPart = part->qtPart();
        if (!qtPart)
            return -1;
        const int index = qt()->indexOfChild(qtPart);
        if (index >= 0 || qt()->role() != QAccessible::PageTabList)
            return index;
        // Qt's tab bar counts a tab only when the tab names it as its parent, and its tabs name
        // the interface the program gives the bar. A bar has a few tabs.
        for (int i = 0; i < qt()->childCount(); ++i) {
            if (qt()->child(i) == qtPart)
                return i;
        }
        return -1;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return qt()->tableInterface() ? static_cast<QAccessibleTableInterface *>(this)
                                          : nullptr;
        return QtInterfacePassage::interface_cast(type);
    }

    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return partFor(table()->cellAt(row, column));
    }
    QAccessibleInterface *caption() const override { return partFor(table()->caption()); }
    QAccessibleInterface *summary() const override { return partFor(table()->summary()); }
    QString columnDescription(int column) const override
    {
        return table()->columnDescription(column);
    }
    QString rowDescription(int row) const override { return table()->rowDescription(row); }
    int columnCount() const override { return table()->columnCount(); }
    int rowCount() const override { return table()->rowCount(); }
    int selectedCellCount() const override { return table()->selectedCellCount(); }
    int selectedColumnCount() const override { return table()->selectedColumnCount(); }
    int selectedRowCount() const override { return table()->selectedRowCount(); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (QAccessibleInterface *cell : table()->selectedCells())
            cells << partFor(cell);
        return cells;
    }
    QList<int> selectedColumns() const override { return table()->selectedColumns(); }
    QList<int> selectedRows() const override { return table()->selectedRows(); }
    bool isColumnSelected(int column) const override { return table()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return table()->isRowSelected(row); }
    bool selectRow(int row) override { return table()->selectRow(row); }
    bool selectColumn(int column) override { return table()->selectColumn(column); }
    bool unselectRow(int row) override { return table()->unselectRow(row); }
    bool unselectColumn(int column) override { return table()->unselectColumn(column); }

    // Qt's cells follow the rows' change, and those it let go take the program's parts with them.
    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        table()->modelChange(event);
        for (auto it = m_parts.begin(); it != m_parts.end();) {
            if (QAccessible::accessibleInterface(it.key())) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_parts.erase(it);
        }
        // A tree's places past its last row are gone, with Qt's cells there.
        for (const int place : m_treeParts.keys()) {
            if (place >= qt()->childCount())
                forgetTreePart(place);
        }
    }

private:
    QAccessibleTableInterface *table() const { return qt()->tableInterface(); }

    // Frees the tree's part at `place` and the cell of Qt's it stands for, which Qt keeps none
    // of.
    void forgetTreePart(int place)
    {
        const QAccessible::Id id = m_treeParts.take(place);
        if (const auto *part = static_cast<PartOfControl *>(QAccessible::accessibleInterface(id))) {
            if (QAccessible::accessibleInterface(part->qtPartId()))
                QAccessible::deleteAccessibleInterface(part->qtPartId());
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QPointer<QWidget> m_control;
    // Qt's part, by its id, and the program's for it.
    mutable QHash<QAccessible::Id, QAccessible::Id> m_parts;
    // A tree's parts by their place among its children.
    mutable QHash<int, QAccessible::Id> m_treeParts;
};

QList<QAccessibleInterface *> PartOfControl::ours(const QList<QAccessibleInterface *> &parts) const
{
    const auto *control
        = dynamic_cast<const ControlWithParts *>(QAccessible::queryAccessibleInterface(m_control));
    if (!control)
        return parts;
    QList<QAccessibleInterface *> given;
    for (QAccessibleInterface *part : parts)
        given << control->partFor(part);
    return given;
}

// A tab widget hands the keyboard to its tab bar, and Qt says it is focused along with the bar.
class TabWidgetPane : public QAccessibleWidget
{
public:
    explicit TabWidgetPane(QTabWidget *tabs)
        : QAccessibleWidget(tabs)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = state.focused && QApplication::focusWidget() == widget();
        return state;
    }
};

} // namespace

bool hasTheKeyboard(const QWidget *widget)
{
    if (!widget)
        return false;
    const QWidget *popup = QApplication::activePopupWidget();
    return widget->hasFocus() || (popup && (widget == popup || popup->isAncestorOf(widget)));
}

QAccessibleInterface *interfaceWithTruthfulFocus(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *tabs = qobject_cast<QTabWidget *>(widget))
        return new TabWidgetPane(tabs);
    const bool hasParts = qobject_cast<QTabBar *>(widget)
        || (qobject_cast<QAbstractItemView *>(widget) && !qobject_cast<QHeaderView *>(widget));
    if (!hasParts || askingQtFor(object))
        return nullptr;
    QAccessibleInterface *qt = qtInterfaceOf(object);
    return qt ? new ControlWithParts(widget, qt) : nullptr;
}

QAccessibleInterface *headerPartOf(QHeaderView *header, int section)
{
    auto *view = header ? qobject_cast<QAbstractItemView *>(header->parentWidget()) : nullptr;
    if (!view || columnsHeaderOf(view) != header || section < 0)
        return nullptr;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface *part = list ? list->child(section + firstHeaderPlace(view)) : nullptr;
    return part && part->role() == QAccessible::ColumnHeader ? part : nullptr;
}

} // namespace ui
