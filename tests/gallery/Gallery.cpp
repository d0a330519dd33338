#include "gallery/Gallery.h"

#include <cmath>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>
#include <QWizard>

#include "core/TextSizes.h"
#include "ui/CutOffToolTipDelegate.h"
#include "ui/SegmentedWidget.h"
#include "ui/TextSizeControl.h"

namespace gallery {

bool longTextsShown()
{
    // The gallery installs no other translation.
    return QCoreApplication::translate("Gallery", "probe") != QLatin1String("probe");
}

QString LongTextTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    return sourceText ? lengthen(QString::fromUtf8(sourceText)) : QString();
}

QString LongTextTranslator::lengthen(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Letters of the text itself, so that the added width is like the text's own; no markup,
    // placeholder or mnemonic character is repeated.
    QString letters;
    for (const QChar c : text) {
        if (c.isLetter())
            letters += c;
    }
    if (letters.isEmpty())
        letters = QStringLiteral("x");
    const int extra = int(std::ceil(text.size() * 0.4));
    QString longer = text;
    for (int i = 0; i < extra; ++i)
        longer += letters.at(i % letters.size());
    return longer;
}

void setFontSize(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    QApplication::setFont(font);
}

std::unique_ptr<QWidget> buildShown(const Entry &entry)
{
    std::unique_ptr<QWidget> window = entry.build();
    window->show();
    if (QLayout *layout = window->layout())
        layout->activate();
    (void)QTest::qWaitForWindowExposed(window.get());
    QCoreApplication::processEvents();
    return window;
}

namespace {

QString describe(const QWidget *control)
{
    const QString name = control->objectName();
    return name.isEmpty() ? QStringLiteral("<%1>").arg(control->metaObject()->className()) : name;
}

// A control whose wrapped text is taller at its width than the control.
QString wrappedHeightProblem(const QWidget *control, const QString &what)
{
    const int needed = control->heightForWidth(control->width());
    if (needed <= control->height() + 1)
        return {};
    return QStringLiteral("its %1 needs %2 px of height at %3 px, it has %4")
        .arg(what)
        .arg(needed)
        .arg(control->width())
        .arg(control->height());
}

// A label that cannot show all of its text: a wrapping label shorter than its text needs at its
// width, any other label narrower or shorter than its text.
QString labelProblem(const QLabel *label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    if (label->wordWrap())
        return wrappedHeightProblem(label, QStringLiteral("text"));
    const QSize needed = label->sizeHint();
    if (needed.width() > label->width() + 1 || needed.height() > label->height() + 1)
        return QStringLiteral("its text needs %1x%2, it has %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(label->width())
            .arg(label->height());
    if (label->text().contains(QChar(0x2026)) && label->toolTip().isEmpty())
        return QStringLiteral("its text is shortened with no tool tip to read it whole");
    return {};
}

// A button or check box narrower than its caption: its own size hint, or for a button whose
// caption wraps, the height its caption needs at its width.
QString buttonProblem(const QAbstractButton *button)
{
    if (button->hasHeightForWidth())
        return wrappedHeightProblem(button, QStringLiteral("caption"));
    const QSize needed = button->sizeHint();
    if (!button->text().isEmpty() && needed.width() > button->width())
        return QStringLiteral("%1 px wide, narrower than the %2 px of its caption")
            .arg(button->width())
            .arg(needed.width());
    return {};
}

bool wrapsRows(const QAbstractItemView *view)
{
    if (const auto *list = qobject_cast<const QListView *>(view))
        return list->wordWrap();
    if (const auto *tree = qobject_cast<const QTreeView *>(view))
        return tree->wordWrap();
    if (const auto *table = qobject_cast<const QTableView *>(view))
        return table->wordWrap();
    return false;
}

// Rows of a list, table or tree that cannot be read whole: cut short by their column with no tool
// tip to read them, cut so that two rows read the same (a tool tip does not tell them apart at a
// glance), or, in a list, wider than the list so that it must be scrolled sideways.
QStringList unreadableRows(const QAbstractItemView *view)
{
    QStringList rows;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return rows;
    const auto *list = qobject_cast<const QListView *>(view);
    if (list && list->viewMode() == QListView::IconMode)
        return rows;
    if (list && view->horizontalScrollBar()->isVisible())
        rows << QStringLiteral("its rows are wider than the list: it scrolls sideways");
    const bool toolTips = qobject_cast<const ui::CutOffToolTipDelegate *>(view->itemDelegate());
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
    QHash<int, std::vector<std::pair<QString, QString>>> shownParts;
    const int rowCount = qMin(model->rowCount(view->rootIndex()), 500);
    const int columnCount = model->columnCount(view->rootIndex());
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QRect rect = view->visualRect(index);
            if (rect.isEmpty())
                continue;
            QStyleOptionViewItem item = option;
            item.rect = rect;
            const QSize needed = view->itemDelegateForIndex(index)->sizeHint(item, index);
            // A row reads as far as the view shows it: a list is read without scrolling
            // sideways, and a column only scrolls into view while the view has the scroll bar.
            int width = rect.width();
            if (list || !view->horizontalScrollBar()->isVisible())
                width = qMin(width, view->viewport()->width() - rect.left());
            if (needed.width() <= width && needed.height() <= rect.height())
                continue;
            if (wrapsRows(view)) {
                // A wrapping row is cut only where it is taller than its place or a word of it
                // is wider than the row.
                int longestWord = 0;
                for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    longestWord = qMax(longestWord, item.fontMetrics.horizontalAdvance(word));
                const int overhead = needed.width() - item.fontMetrics.horizontalAdvance(text);
                if (needed.height() <= rect.height() && longestWord + qMax(0, overhead) <= width)
                    continue;
                rows << QStringLiteral("row %1 \"%2\" does not fit its %3x%4 when wrapped")
                            .arg(row)
                            .arg(text)
                            .arg(width)
                            .arg(rect.height());
                continue;
            }
            // What the row shows of its text; two rows whose shown parts begin alike read the same.
            const int room = width - (needed.width() - item.fontMetrics.horizontalAdvance(text));
            const QString shown = item.fontMetrics.elidedText(text, Qt::ElideRight, room)
                                      .remove(QChar(0x2026))
                                      .trimmed();
            QString twin;
            for (const auto &[other, otherShown] : shownParts.value(column)) {
                if (other != text && (otherShown.startsWith(shown) || shown.startsWith(otherShown)))
                    twin = other;
            }
            if (!twin.isEmpty()) {
                rows << QStringLiteral("rows \"%1\" and \"%2\" both read \"%3\"")
                            .arg(twin, text, shown);
                continue;
            }
            shownParts[column].push_back({text, shown});
            if (toolTips || !index.data(Qt::ToolTipRole).toString().isEmpty())
                continue;
            rows << QStringLiteral("row %1 \"%2\" needs %3x%4, has %5x%6, cut off with no tool tip")
                        .arg(row)
                        .arg(text)
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(width)
                        .arg(rect.height());
        }
    }
    return rows;
}

// Items of a drop-down list that show cut short in the closed box once chosen.
QStringList elidedChoices(const QComboBox *box)
{
    QStringList items;
    if (box->isEditable() || !box->toolTip().isEmpty())
        return items;
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        int needed = box->fontMetrics().horizontalAdvance(text);
        if (!box->itemIcon(i).isNull())
            needed += box->iconSize().width() + 4;
        if (needed > field.width() && box->itemData(i, Qt::ToolTipRole).toString().isEmpty())
            items << QStringLiteral("\"%1\" needs %2 px, the box shows %3")
                         .arg(text)
                         .arg(needed)
                         .arg(field.width());
    }
    return items;
}

// The chosen segment of a segmented choice must stand out in the highlight colour, as a
// chosen tile does, in a light and a dark palette alike.
QString segmentProblem(const ui::SegmentedWidget *row)
{
    QAbstractButton *chosen = row->segment(row->selected());
    if (!chosen || !chosen->isVisible() || chosen->width() < 4 || chosen->height() < 4)
        return {};
    const QImage image = chosen->grab().toImage();
    const QColor highlight = row->palette().color(QPalette::Active, QPalette::Highlight);
    qint64 near = 0;
    qint64 all = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            ++all;
            // The style shades the fill a little (a gradient): the same hue, clearly coloured.
            const bool sameColour = qAbs(pixel.red() - highlight.red())
                    + qAbs(pixel.green() - highlight.green())
                    + qAbs(pixel.blue() - highlight.blue())
                < 48;
            const int hueApart = qAbs(pixel.hslHue() - highlight.hslHue());
            const bool shaded = highlight.hslSaturation() > 40 && pixel.hslSaturation() > 60
                && qMin(hueApart, 360 - hueApart) <= 12;
            if (sameColour || shaded)
                ++near;
        }
    }
    if (near * 3 < all)
        return QStringLiteral("the chosen segment %1 is not drawn in the highlight colour")
            .arg(chosen->objectName());
    return {};
}

// Visible siblings that lie over each other.
void overlaps(const QList<const QWidget *> &siblings, const QString &path, QStringList &problems)
{
    for (int i = 0; i < siblings.size(); ++i) {
        for (int j = i + 1; j < siblings.size(); ++j) {
            const QRect shared = siblings[i]->geometry().intersected(siblings[j]->geometry());
            if (shared.width() > 1 && shared.height() > 1)
                problems << path
                        + QStringLiteral(": %1 and %2 lie over each other")
                              .arg(describe(siblings[i]), describe(siblings[j]));
        }
    }
}

// The most lines a text to be read may have that its window shows whole, without scrolling.
constexpr int kShortText = 12;

// Widgets whose children are their own parts (the scroll bars of a text area, the field of a
// number box) rather than controls of the window.
bool holdsControls(const QWidget *widget)
{
    if (qobject_cast<const QScrollArea *>(widget) || qobject_cast<const QStackedWidget *>(widget)
        || qobject_cast<const QTabWidget *>(widget) || qobject_cast<const QSplitter *>(widget)
        || qobject_cast<const QGroupBox *>(widget)
        || qobject_cast<const QDialogButtonBox *>(widget))
        return true;
    if (qobject_cast<const QAbstractScrollArea *>(widget))
        return false;
    const QMetaObject *meta = widget->metaObject();
    return widget->layout() || meta == &QWidget::staticMetaObject
        || meta == &QFrame::staticMetaObject;
}

void check(const QWidget *widget, const QString &path, QStringList &problems)
{
    QList<const QWidget *> siblings;
    for (const QObject *child : widget->children()) {
        const auto *control = qobject_cast<const QWidget *>(child);
        if (!control || control->isWindow() || !control->isVisible())
            continue;
        // The scroll bars of a scroll area, shown when its content is larger, are Qt's own parts.
        if (qobject_cast<const QScrollBar *>(control)
            && widget->objectName().startsWith(QLatin1String("qt_scrollarea_")))
            continue;
        const QString name = control->objectName();
        // Qt's own parts of a control (a scroll area's viewport, a tab widget's pages) are passed
        // through: the controls in them are checked, the parts are not.
        if (name.startsWith(QLatin1String("qt_"))) {
            check(control, path, problems);
            continue;
        }
        const QString where = path + QLatin1Char('/')
            + (name.isEmpty() ? QStringLiteral("<%1>").arg(control->metaObject()->className())
                              : name);
        if (name.isEmpty())
            problems << where + QStringLiteral(": has no object name");
        const QSize least = control->minimumSizeHint();
        const QSize size = control->size();
        if (least.isValid() && (size.width() < least.width() || size.height() < least.height()))
            problems << where
                    + QStringLiteral(": %1x%2, smaller than the %3x%4 its content needs")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(least.width())
                          .arg(least.height());
        // The content of a scroll area may be larger than its viewport: it scrolls into view.
        const auto *area = widget->parentWidget()
            ? qobject_cast<const QAbstractScrollArea *>(widget->parentWidget())
            : nullptr;
        const bool scrolls = area && area->viewport() == widget;
        if (!scrolls && !widget->rect().contains(control->geometry()))
            problems << where
                    + QStringLiteral(": at %1,%2 %3x%4, outside its parent's %5x%6")
                          .arg(control->x())
                          .arg(control->y())
                          .arg(size.width())
                          .arg(size.height())
                          .arg(widget->width())
                          .arg(widget->height());
        if (!qobject_cast<const QScrollBar *>(control) && !qobject_cast<const QSizeGrip *>(control))
            siblings << control;
        QString fault;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            fault = labelProblem(label);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            fault = buttonProblem(button);
        if (!fault.isEmpty())
            problems << where + QStringLiteral(": ") + fault;
        if (const auto *text = qobject_cast<const QPlainTextEdit *>(control)) {
            // A short text only to be read shows whole: no scrolling down for five lines. A log
            // that grows while it is read (its scroll bar always shown) scrolls.
            if (text->isReadOnly() && text->blockCount() <= kShortText
                && text->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn
                && text->verticalScrollBar()->maximum() > text->verticalScrollBar()->minimum())
                problems << where
                        + QStringLiteral(": its %1 lines of text do not show whole")
                              .arg(text->blockCount());
        }
        if (const auto *view = qobject_cast<const QAbstractItemView *>(control)) {
            for (const QString &row : unreadableRows(view))
                problems << where + QStringLiteral(": ") + row;
        }
        if (const auto *box = qobject_cast<const QComboBox *>(control)) {
            for (const QString &item : elidedChoices(box))
                problems << where + QStringLiteral(": ") + item
                        + QStringLiteral(", cut off with no tool tip");
        }
        if (const auto *row = qobject_cast<const ui::SegmentedWidget *>(control)) {
            const QString segment = segmentProblem(row);
            if (!segment.isEmpty())
                problems << where + QStringLiteral(": ") + segment;
        }
        if (holdsControls(control))
            check(control, where, problems);
    }
    overlaps(siblings, path, problems);
}

} // namespace

QStringList layoutProblems(QWidget *window)
{
    QStringList problems;
    const QString name = window->objectName();
    if (name.isEmpty())
        problems << QStringLiteral("the window has no object name");
    const QSize least = window->minimumSizeHint();
    if (least.isValid() && (window->width() < least.width() || window->height() < least.height()))
        problems << QStringLiteral("%1: %2x%3, smaller than the %4x%5 its content needs")
                        .arg(name)
                        .arg(window->width())
                        .arg(window->height())
                        .arg(least.width())
                        .arg(least.height());
    check(window, name, problems);
    return problems;
}

namespace {

// Moves every text-size slider of the window (the lists' and text areas' sizes) to its largest
// size, as the user would; false when the window has none.
bool showLargestTextSizes(QWidget *window)
{
    bool any = false;
    for (QSlider *slider : window->findChildren<QSlider *>()) {
        const bool textSize = qobject_cast<ui::TextSizeControl *>(slider->parentWidget())
            || (slider->minimum() == 0 && slider->maximum() == int(core::kTextSizes.size()) - 1
                && !slider->hasTracking());
        if (!textSize || !slider->isVisible() || slider->value() == slider->maximum())
            continue;
        slider->setValue(slider->maximum());
        any = true;
    }
    // A control that grows asks its parent, and that one its own, each in an event of its own.
    for (int pass = 0; any && pass < 4; ++pass) {
        QCoreApplication::processEvents();
        if (QLayout *layout = window->layout())
            layout->activate();
    }
    QCoreApplication::processEvents();
    return any;
}

// A scroll bar of its own under a strip of tiles (not one of a scroll area): how many more tiles
// the strip could show beside those it shows, counted at the tiles' own widths, while the bar
// hides some; 0 when it shows all or has no room.
int hiddenTilesWithRoom(const QScrollBar *bar)
{
    const QWidget *strip = bar->parentWidget();
    if (!strip || !bar->isVisible() || bar->orientation() != Qt::Horizontal
        || bar->maximum() <= bar->minimum() || strip->objectName().startsWith(QLatin1String("qt_"))
        || qobject_cast<const QAbstractScrollArea *>(strip))
        return 0;
    // The strip may reach to the right edge of the page, whatever width the bar has.
    const QRect span(
        bar->geometry().topLeft(),
        QPoint(strip->layout() ? strip->layout()->contentsRect().right() : strip->rect().right(),
               bar->geometry().bottom()));
    int used = 0;
    int widest = 0;
    for (const QObject *child : strip->children()) {
        const auto *tile = qobject_cast<const QWidget *>(child);
        if (!tile || tile == bar || !tile->isVisible())
            continue;
        const QRect place = tile->geometry();
        if (place.bottom() > span.top() || place.bottom() < span.top() - 16
            || place.left() < span.left() - 1 || place.right() > span.right() + 1)
            continue;
        const int width = qMax(tile->sizeHint().width(), tile->minimumSizeHint().width());
        used += width;
        widest = qMax(widest, width);
    }
    if (widest <= 0)
        return 0;
    return (span.width() - used) / widest;
}

// At the size View > Reset window size sets, every page of the main window shows whole in its
// width, and no strip of tiles scrolls while there is room for its tiles.
QStringList resetSizeProblems(QMainWindow *window)
{
    QStringList problems;
    window->resize(kResetWindowSize);
    if (QLayout *layout = window->layout())
        layout->activate();
    QCoreApplication::processEvents();
    if (window->width() > kResetWindowSize.width() || window->height() > kResetWindowSize.height())
        problems << QStringLiteral("%1: needs %2x%3, more than the %4x%5 it is reset to")
                        .arg(window->objectName())
                        .arg(window->width())
                        .arg(window->height())
                        .arg(kResetWindowSize.width())
                        .arg(kResetWindowSize.height());
    for (const QScrollBar *bar : window->findChildren<QScrollBar *>()) {
        const int hidden = hiddenTilesWithRoom(bar);
        if (hidden > 0)
            problems << QStringLiteral("%1 at %2x%3: %4 hides tiles behind its scroll bar though "
                                       "the strip has room for %5 more")
                            .arg(window->objectName())
                            .arg(window->width())
                            .arg(window->height())
                            .arg(bar->objectName())
                            .arg(hidden);
    }
    for (const QScrollArea *area : window->findChildren<QScrollArea *>()) {
        if (!area->isVisible())
            continue;
        if (area->horizontalScrollBar()->isVisible())
            problems << QStringLiteral("%1 at %2x%3: %4 needs a horizontal scroll bar")
                            .arg(window->objectName())
                            .arg(window->width())
                            .arg(window->height())
                            .arg(area->objectName());
    }
    return problems;
}

// The button a dialog should press on Return: a wizard's next step, else its OK (the accepting
// button of its button row), else the button it made its default.
QAbstractButton *acceptingButton(QDialog *dialog)
{
    if (auto *wizard = qobject_cast<QWizard *>(dialog)) {
        for (QWizard::WizardButton which :
             {QWizard::CommitButton, QWizard::NextButton, QWizard::FinishButton}) {
            QAbstractButton *button = wizard->button(which);
            if (button && button->isVisible() && button->isEnabled())
                return button;
        }
        return nullptr;
    }
    for (QDialogButtonBox *row : dialog->findChildren<QDialogButtonBox *>()) {
        if (!row->isVisible())
            continue;
        for (QAbstractButton *button : row->buttons()) {
            const QDialogButtonBox::ButtonRole role = row->buttonRole(button);
            if (button->isVisible() && button->isEnabled()
                && (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole))
                return button;
        }
    }
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

// Presses Return where the focus is and names the button that took it. No button does anything:
// every control's signals are held and the buttons only toggle.
QStringList returnKeyProblems(QDialog *dialog)
{
    QAbstractButton *expected = acceptingButton(dialog);
    if (!expected)
        return {};
    dialog->activateWindow();
    (void)QTest::qWaitForWindowActive(dialog);
    QWidget *focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    if (qobject_cast<QPlainTextEdit *>(focus) || qobject_cast<QTextEdit *>(focus))
        return {};
    QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QWidget *control : dialog->findChildren<QWidget *>())
        control->blockSignals(true);
    QHash<QPushButton *, bool> before;
    for (QPushButton *button : buttons) {
        if (!button->isCheckable())
            button->setCheckable(true);
        before.insert(button, button->isChecked());
    }
    QTest::keyClick(focus, Qt::Key_Return);
    QAbstractButton *pressed = nullptr;
    for (QPushButton *button : buttons) {
        if (button->isChecked() != before.value(button))
            pressed = button;
    }
    if (pressed == expected)
        return {};
    const QString where = dialog->objectName() + QStringLiteral(": Return in ") + describe(focus);
    if (!pressed)
        return {where + QStringLiteral(" presses nothing, not %1").arg(describe(expected))};
    return {where
            + QStringLiteral(" presses %1 \"%2\", not %3 \"%4\"")
                  .arg(describe(pressed), pressed->text(), describe(expected), expected->text())};
}

} // namespace

QStringList windowProblems(QWidget *window, const Stage &stage)
{
    QStringList problems = layoutProblems(window);
    // The reset size is made for the program's standard font and its own texts: a larger font or
    // a wordier language needs a larger window, which the checks above hold at the size the
    // window asks for.
    auto *main = qobject_cast<QMainWindow *>(window);
    if (main && QApplication::font().pointSize() <= kResetSizeFont && !longTextsShown()) {
        problems << resetSizeProblems(main);
        if (stage)
            stage(QStringLiteral("reset"));
    }
    if (showLargestTextSizes(window)) {
        for (const QString &problem : layoutProblems(window))
            problems << QStringLiteral("at the largest text size: ") + problem;
        if (stage)
            stage(QStringLiteral("largest"));
    }
    if (auto *dialog = qobject_cast<QDialog *>(window))
        problems << returnKeyProblems(dialog);
    return problems;
}

} // namespace gallery
