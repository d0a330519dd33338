// Every window of the gallery as a screen reader and a switch user meet it, read through the
// accessibility bus of a desktop of the test's own (tests/common/ScreenReader.h), in English and
// in German (MV_GALLERY_LANGUAGE=de). Each window is walked whole and every fault is told:
// - a slider whose value (its number and its description) is not what the window shows beside
//   it, or, where it shows nothing, only its position or no number at all; one moved by the keys
//   whose change is not sent, or whose number a reader speaks otherwise than the window then shows
//   it;
// - a progress bar told a value outside its range, or a value and steps where it only shows that
//   work goes on;
// - a control with no name, named by a stored word the window shows nowhere ("uart"), by the
//   caption of a control in another row, or read alike with another (same name, description and
//   caption);
// - a control that claims the focus, or is told to have it, with no name;
// - a control with a caption beside or above it that is not labelled by it, one labelled by the
//   caption of another, a label that is the label for a control it does not caption;
// - a list's cell whose Toggle does not make its row the current one, as a click does;
// - a tile of a row of one-of-many whose Toggle leaves the window otherwise than Space does;
// - an action (Press, Toggle, ShowMenu, Increase, Decrease) that leaves the window otherwise than
//   the click or the key it stands for, or, where none does, does nothing;
// - a field, number field or drop-down read without the note just after it in its row (its unit,
//   "MB (hd_st251)"), or, once a drop-down's next choice changed the note, without the new one;
// - a control that is off whose actions or value a reader sets change the window;
// - a name or description a reader hears that breaks the rules of the window's own texts (an
//   English word in the German program), a control described by its own name;
// - a check box, radio button, slider, number field or drop-down read as another kind of control,
//   a button that stays down read without its state;
// - the focus told of another control than the one that took it.
// MV_WALK_SHARD=i/n walks every n-th window from the i-th on, so that CTest runs pieces side by
// side. The walk itself is tried on planted faults.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QStackedWidget>
#include <QStringListModel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <functional>

#include "common/ScreenReader.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "gallery/Gallery.h"
#include "gallery/TextChecks.h"
#include "ui/EveryWindow.h"
#include "ui/TileButton.h"

using namespace mvtest;

namespace {

using Build = std::function<std::unique_ptr<QWidget>()>;

QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                     : QString(text).remove(QLatin1Char('&')).simplified();
}

QRect placeOf(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

bool sameRow(const QRect &a, const QRect &b)
{
    return a.center().y() >= b.top() && a.center().y() <= b.bottom();
}

// The label or field next to a slider on its right in its row, with no other control between
// them.
QString lineBeside(const QAbstractSlider *slider, const QWidget *window)
{
    const QRect row = placeOf(slider, window);
    const QWidget *next = nullptr;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const bool kind = qobject_cast<const QLabel *>(widget)
            || qobject_cast<const QLineEdit *>(widget)
            || qobject_cast<const QAbstractSpinBox *>(widget)
            || qobject_cast<const QAbstractButton *>(widget)
            || qobject_cast<const QComboBox *>(widget)
            || qobject_cast<const QAbstractSlider *>(widget);
        if (!kind || widget == slider || !widget->isVisibleTo(window)
            || qobject_cast<const QAbstractSpinBox *>(widget->parentWidget())
            || qobject_cast<const QComboBox *>(widget->parentWidget()))
            continue;
        const QRect at = placeOf(widget, window);
        if (at.left() < row.right() || !sameRow(at, row))
            continue;
        if (!next || at.left() < placeOf(next, window).left())
            next = widget;
    }
    if (!next || placeOf(next, window).left() - row.right() > 4 * slider->fontMetrics().height()) {
        // A number box just before it shows its value as well (a geometry row: caption, number,
        // slider).
        for (const QAbstractSpinBox *box : window->findChildren<QAbstractSpinBox *>()) {
            const QRect at = placeOf(box, window);
            if (box->isVisibleTo(window) && sameRow(at, row) && at.right() <= row.left()
                && row.left() - at.right() <= slider->fontMetrics().height())
                return box->text().simplified();
        }
        return {};
    }
    if (auto *label = qobject_cast<const QLabel *>(next))
        return label->buddy() && label->buddy() != slider ? QString() : plain(label->text());
    if (auto *field = qobject_cast<const QLineEdit *>(next))
        return field->text().simplified();
    if (auto *box = qobject_cast<const QAbstractSpinBox *>(next))
        return box->text().simplified();
    return {};
}

// The number a value shows, its digits grouped by thousands or not ("3,000", "3.000", "16 MB",
// "-500").
std::optional<double> numberIn(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("([-\\x{2212}]?)(\\d+(?:[,.\\s]\\d{3}(?!\\d))*)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(2);
    digits.remove(QRegularExpression(QStringLiteral("\\D")));
    return match.captured(1).isEmpty() ? digits.toDouble() : -digits.toDouble();
}

// What a sighted user reads as a slider's value: the line beside it.
QString shownBeside(const QAbstractSlider *slider, const QWidget *window)
{
    // A line beside it that holds no number is a note, not its value (the keys window's tip
    // about the Fn key).
    const QString line = lineBeside(slider, window);
    return numberIn(line) ? line : QString();
}

// Words a window shows, for telling a stored word a reader hears from a word the window shows.
QSet<QString> wordsShown(const QWidget *window)
{
    QStringList texts {window->windowTitle()};
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<const QLabel *>(widget))
            texts << plain(label->text());
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << plain(button->text());
        else if (auto *field = qobject_cast<const QLineEdit *>(widget))
            texts << field->text();
        else if (auto *box = qobject_cast<const QGroupBox *>(widget))
            texts << plain(box->title());
        else if (auto *bar = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                texts << plain(bar->tabText(i));
        } else if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (auto *view = qobject_cast<const QAbstractItemView *>(widget);
                   view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 400); ++row) {
                for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
                    texts << model->index(row, column, view->rootIndex()).data().toString();
            }
        }
    }
    QSet<QString> words;
    for (const QString &text : std::as_const(texts)) {
        for (const QString &word : text.split(
                 QRegularExpression(QStringLiteral("[\\s,;:()\\[\\]\"'=/]+")), Qt::SkipEmptyParts))
            words.insert(word);
    }
    return words;
}

// A stored word, as a configuration file writes it: one word of small letters, digits, "-" and
// "_" ("uart", "intelligent", "2axis").
bool isToken(const QString &text)
{
    static const QRegularExpression token(QStringLiteral("^[a-z0-9][a-z0-9_\\-]+$"));
    return token.match(text).hasMatch()
        && text.contains(QRegularExpression(QStringLiteral("[a-z]")));
}

// The roles of the controls a user works, which a reader must name.
bool isControl(const ReadObject &object)
{
    static const QStringList roles
        = {QStringLiteral("push button"), QStringLiteral("toggle button"),
           QStringLiteral("check box"),   QStringLiteral("radio button"),
           QStringLiteral("combo box"),   QStringLiteral("spin button"),
           QStringLiteral("slider"),      QStringLiteral("table"),
           QStringLiteral("tree table"),  QStringLiteral("tree"),
           QStringLiteral("list"),        QStringLiteral("list box"),
           QStringLiteral("page tab"),    QStringLiteral("menu item"),
           QStringLiteral("text"),        QStringLiteral("password text"),
           QStringLiteral("entry"),       QStringLiteral("editbar")};
    if (object.role == QLatin1String("text") || object.role == QLatin1String("entry"))
        return object.has("focusable");
    return roles.contains(object.role);
}

// What the window shows and where the keyboard and the choices stand: what Space on a tile and
// its Toggle over the bus must leave alike.
QStringList stateOf(const QWidget *window)
{
    QStringList state;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (int i = 0; i < widgets.size(); ++i) {
        const QWidget *widget = widgets.at(i);
        const QString who = widget->objectName().isEmpty()
            ? QString::fromLatin1(widget->metaObject()->className()) + QString::number(i)
            : widget->objectName();
        if (!widget->isVisibleTo(window))
            continue;
        QString line = who;
        if (auto *button = qobject_cast<const QAbstractButton *>(widget);
            button && button->isCheckable())
            line += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
        if (auto *stack = qobject_cast<const QStackedWidget *>(widget))
            line += QStringLiteral(" page %1").arg(stack->currentIndex());
        if (auto *view = qobject_cast<const QAbstractItemView *>(widget))
            line += QStringLiteral(" row %1").arg(view->currentIndex().row());
        if (auto *combo = qobject_cast<const QComboBox *>(widget))
            line += QStringLiteral(" item %1").arg(combo->currentIndex());
        state << line;
    }
    return state;
}

// What the window shows, what it lets the user do and what its fields hold: what a text or value
// set over the bus and the same typed or stepped to must leave alike.
QStringList editedStateOf(const QWidget *window)
{
    QStringList state = stateOf(window);
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (int i = 0; i < widgets.size(); ++i) {
        const QWidget *widget = widgets.at(i);
        if (!widget->isVisibleTo(window))
            continue;
        QString line
            = (widget->objectName().isEmpty()
                   ? QString::fromLatin1(widget->metaObject()->className()) + QString::number(i)
                   : widget->objectName())
            + (widget->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        if (auto *label = qobject_cast<const QLabel *>(widget))
            line += QStringLiteral(" '%1'").arg(label->text());
        if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            line += QStringLiteral(" '%1'").arg(edit->text());
        if (auto *box = qobject_cast<const QAbstractSpinBox *>(widget))
            line += QStringLiteral(" '%1'").arg(box->text());
        if (auto *slider = qobject_cast<const QAbstractSlider *>(widget))
            line += QStringLiteral(" at %1").arg(slider->value());
        state << line;
    }
    return state;
}

// The path of object names from `window` down to `widget`, to find it again in a new build.
QStringList pathTo(const QWidget *widget, const QWidget *window)
{
    QStringList path;
    for (const QWidget *up = widget; up && up != window; up = up->parentWidget()) {
        const QWidget *parent = up->parentWidget();
        const QList<QWidget *> siblings
            = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        path.prepend(up->objectName() + QLatin1Char('#')
                     + QString::number(siblings.indexOf(const_cast<QWidget *>(up))));
    }
    return path;
}

QWidget *atPath(QWidget *window, const QStringList &path)
{
    QWidget *at = window;
    for (const QString &step : path) {
        const qsizetype hash = step.lastIndexOf(QLatin1Char('#'));
        const QList<QWidget *> children = at->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        const int index = step.mid(hash + 1).toInt();
        QWidget *next = children.value(index);
        if (!next || next->objectName() != step.left(hash))
            return nullptr;
        at = next;
    }
    return at;
}

// The one-of-many rows of tiles of `window`: buttons that stay down once chosen, not check
// boxes or radio buttons, each row by its group.
QList<QList<QAbstractButton *>> tileRows(const QWidget *window)
{
    QHash<const QObject *, QList<QAbstractButton *>> rows;
    QList<const QObject *> order;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isCheckable() || qobject_cast<QCheckBox *>(button)
            || qobject_cast<QRadioButton *>(button) || !button->isVisibleTo(window)
            || !button->isEnabled())
            continue;
        const QObject *group = button->group();
        if (auto *tool = qobject_cast<QToolButton *>(button);
            !group && tool && tool->defaultAction())
            group = tool->defaultAction()->actionGroup();
        if (!group && button->autoExclusive())
            group = button->parentWidget();
        if (!group)
            continue;
        if (!rows.contains(group))
            order << group;
        rows[group] << button;
    }
    QList<QList<QAbstractButton *>> found;
    for (const QObject *group : std::as_const(order)) {
        if (rows.value(group).size() > 1)
            found << rows.value(group);
    }
    return found;
}

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString listDifference(const QStringList &wanted, const QStringList &got,
                       const QString &keys = QStringLiteral("Space gives"),
                       const QString &bus = QStringLiteral("Toggle gives"))
{
    QStringList lines;
    for (const QString &line : wanted) {
        if (!got.contains(line))
            lines << keys + QLatin1Char(' ') + line;
    }
    for (const QString &line : got) {
        if (!wanted.contains(line))
            lines << bus + QLatin1Char(' ') + line;
    }
    return lines.mid(0, 6).join(QStringLiteral("; "));
}

// A key pressed and let go on `widget`, as the keyboard gives it.
void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString &text = QStringLiteral(" "))
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
    QApplication::processEvents();
}

// Until the layouts and what they post in turn are done.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The controls of `window` a reader sets: editable fields (not those a drop-down or number field
// holds), number fields and sliders, on show and enabled.
QList<QWidget *> settableControls(const QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            if (!edit->isReadOnly() && !qobject_cast<QComboBox *>(edit->parentWidget())
                && !qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                found << edit;
        } else if (auto *box = qobject_cast<QAbstractSpinBox *>(widget)) {
            if (!box->isReadOnly())
                found << box;
        } else if (qobject_cast<QAbstractSlider *>(widget) && !qobject_cast<QScrollBar *>(widget)) {
            found << widget;
        }
    }
    return found;
}

// The controls that carry no caption of their own: a sighted user reads them by the label
// beside them.
bool wantsCaption(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
            || qobject_cast<const QAbstractItemView *>(up))
            return false;
    }
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QComboBox *>(widget)
        || (qobject_cast<const QAbstractSlider *>(widget)
            && !qobject_cast<const QScrollBar *>(widget))
        || (qobject_cast<const QAbstractItemView *>(widget)
            && !qobject_cast<const QHeaderView *>(widget));
}

// Whether `widget` is a control a caption may name: one that wants a caption, or a button.
bool captionable(const QWidget *widget, const QWidget *window)
{
    return widget->isVisibleTo(window)
        && (wantsCaption(widget, window) || qobject_cast<const QAbstractButton *>(widget));
}

// Whether a label's text reads as a caption that names what follows: a few words ending in a
// colon, not a note of sentences nor a heading (bold), which names its page.
bool namesWhatFollows(const QLabel *label)
{
    const QString text = plain(label->text());
    if (label->font().bold())
        return false;
    if (!text.endsWith(QLatin1Char(':')) || text.contains(QLatin1String(". ")))
        return false;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::count_if(words.cbegin(), words.cend(),
                         [](const QString &word) {
                             return std::any_of(word.cbegin(), word.cend(),
                                                [](QChar c) { return c.isLetter(); });
                         })
        <= 12;
}

// The caption a sighted user reads `control` by: a label that names what follows, just before
// it in its row with no other control between them, else just above it with no other control
// under the label first, and first in its row under the label.
const QLabel *captionOf(const QWidget *control, const QWidget *window)
{
    const auto place = [window](const QWidget *widget) {
        return QStyle::visualRect(window->layoutDirection(), window->rect(),
                                  placeOf(widget, window));
    };
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    const QRect row = place(control);
    const int line = control->fontMetrics().height();
    const QLabel *beside = nullptr;
    const QLabel *above = nullptr;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QRect at = place(label);
        if (!label->isVisibleTo(window) || !namesWhatFollows(label))
            continue;
        const bool overColumn = at.left() < row.right() && row.left() < at.right();
        if (at.right() <= row.left() && sameRow(at, row)) {
            if (!beside || at.right() > place(beside).right())
                beside = label;
        } else if (overColumn && at.bottom() <= row.top() && row.top() - at.bottom() <= 2 * line) {
            if (!above || at.bottom() > place(above).bottom())
                above = label;
        }
    }
    const auto between = [&](const QRect &caption, bool inRow) {
        return std::any_of(widgets.cbegin(), widgets.cend(), [&](const QWidget *widget) {
            if (widget == control || !captionable(widget, window) || widget->isAncestorOf(control))
                return false;
            const QRect at = place(widget);
            if (inRow)
                return sameRow(at, row) && at.left() >= caption.right() && at.right() <= row.left();
            const bool under = at.left() < caption.right() && caption.left() < at.right();
            return under
                && ((at.top() >= caption.bottom() && at.bottom() <= row.top())
                    || (sameRow(at, row) && at.right() <= row.left()));
        });
    };
    if (beside && !between(place(beside), true))
        return beside;
    if (above && !between(place(above), false)) {
        // A label that stands in a row of its own with another control is that control's.
        const QRect at = place(above);
        const bool heads = std::none_of(widgets.cbegin(), widgets.cend(), [&](const QWidget *w) {
            return w != control && captionable(w, window) && sameRow(place(w), at)
                && place(w).left() >= at.right();
        });
        if (heads)
            return above;
    }
    return nullptr;
}

// The note just after `control` in its row that a listener needs with it: a label that names
// no control (a unit, "MB (hd_st251)", "Kilobytes"), with no other control between them; none
// where the next thing in the row is a control or a caption of what follows, or a mark between
// parts of one value (the "." of a version's numbers).
const QLabel *noteAfter(const QWidget *control, const QWidget *window)
{
    const auto place = [window](const QWidget *widget) {
        return QStyle::visualRect(window->layoutDirection(), window->rect(),
                                  placeOf(widget, window));
    };
    const QRect row = place(control);
    const QWidget *next = nullptr;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget == control || !widget->isVisibleTo(window) || control->isAncestorOf(widget)
            || !(qobject_cast<const QLabel *>(widget) || captionable(widget, window)))
            continue;
        const QRect at = place(widget);
        if (at.left() < row.right() || !sameRow(at, row))
            continue;
        if (!next || at.left() < place(next).left())
            next = widget;
    }
    const auto *label = qobject_cast<const QLabel *>(next);
    if (!label || place(label).left() - row.right() > 4 * control->fontMetrics().height()
        || !plain(label->text()).contains(QRegularExpression(QStringLiteral("[\\w]")))
        || label->font().bold() || namesWhatFollows(label)
        || (label->buddy() && label->buddy() != control))
        return nullptr;
    return label;
}

class ReaderWalk
{
public:
    explicit ReaderWalk(ScreenReader &reader)
        : m_reader(reader)
    {
    }

    // Every fault of the window `build` makes, one line each, as it is shown on screen.
    QStringList problemsOf(const Build &build)
    {
        QStringList problems;
        std::unique_ptr<QWidget> window = shown(build);
        if (!window)
            return {QStringLiteral("the window does not come on screen")};
        m_reader.takeEvents();
        QList<ReadObject> objects = m_reader.tree(window.get());
        // A menu that pops up on its own is no child of a window the reader reaches it through:
        // it is found among the program's windows.
        if (objects.isEmpty())
            objects = m_reader.tree();
        if (objects.isEmpty())
            problems << QStringLiteral("the reader finds nothing of the window");
        QHash<QString, QWidget *> widgets;
        widgets.insert(ScreenReader::busPathOf(window.get()), window.get());
        for (QWidget *widget : window->findChildren<QWidget *>())
            widgets.insert(ScreenReader::busPathOf(widget), widget);
        problems << namesOf(objects, widgets, window.get());
        problems << slidersOf(objects, widgets, window.get());
        problems << progressBarsOf(objects, widgets);
        problems << relationsOf(objects, widgets, window.get());
        problems << notesOf(objects, widgets, window.get());
        problems << actionsOffOf(objects, widgets, window.get());
        problems << wordsHeardOf(objects, widgets);
        problems << rolesOf(objects, widgets);
        problems << focusOf(window.get());
        problems << cellsOf(window.get());
        problems << sliderKeysOf(window.get());
        problems << notesFollowOf(window.get());
        window.reset();
        problems << tilesOf(build);
        problems.removeDuplicates();
        return problems;
    }

private:
    std::unique_ptr<QWidget> shown(const Build &build)
    {
        std::unique_ptr<QWidget> window = build();
        if (!window)
            return nullptr;
        m_opened.clear();
        closeWhatOpensOver(window.get());
        if (!window->isVisible())
            window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        // With no window manager the X server may keep the keyboard elsewhere.
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        return window;
    }

    // A window or menu that a tile or a cell opens over the window walked (a sheet it asks a
    // question in) is closed as it comes, so that the walk goes on.
    void closeWhatOpensOver(QWidget *window)
    {
        QPointer<QWidget> walked(window);
        auto *closer = new QTimer(window);
        closer->setInterval(100);
        QObject::connect(closer, &QTimer::timeout, window, [this, walked] {
            const auto over = [&walked](const QWidget *opened) {
                return opened && walked && opened != walked && !walked->isAncestorOf(opened);
            };
            for (QWidget *opened :
                 {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
                if (!over(opened))
                    continue;
                m_opened << QString::fromLatin1(opened->metaObject()->className())
                        + QLatin1Char(' ') + opened->objectName();
                opened->close();
            }
        });
        closer->start();
    }

    QStringList namesOf(const QList<ReadObject> &objects, const QHash<QString, QWidget *> &widgets,
                        const QWidget *window)
    {
        QStringList problems;
        const QSet<QString> words = wordsShown(window);
        // The captions of the controls, by their text: another control named by one is read as
        // that control. A caption is the label a control is read by (its buddy, a drop-down's
        // caption) or the text of a check box or a radio button, which is the box's own however
        // near a field it stands.
        const auto heard = [](const QString &text) {
            QString said = plain(text);
            if (said.endsWith(QLatin1Char(':')))
                said.chop(1);
            return said.trimmed();
        };
        QHash<QString, const QWidget *> captions;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!control->isVisibleTo(window))
                continue;
            if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)) {
                if (const QString text = heard(static_cast<QAbstractButton *>(control)->text());
                    !text.isEmpty())
                    captions.insert(text, control);
            }
            if (qobject_cast<QLabel *>(control))
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
            if (!face)
                continue;
            for (const auto &[label, relation] : face->relations(QAccessible::Label)) {
                if (const QString text = heard(label->text(QAccessible::Name)); !text.isEmpty())
                    captions.insert(text, control);
            }
        }
        QHash<QString, QStringList> alike;
        for (const ReadObject &object : objects) {
            const QWidget *widget = widgets.value(object.id);
            const QString who = (widget ? nameOf(widget) : object.role) + QStringLiteral(": ");
            if (object.has("focused") && object.name.trimmed().isEmpty())
                problems << who
                        + QStringLiteral("claims the focus with no name (%1)").arg(object.role);
            if (!isControl(object))
                continue;
            if (object.name.trimmed().isEmpty()) {
                problems << who + QStringLiteral("a %1 with no name").arg(object.role);
                continue;
            }
            // A reader says the name and then the description: the same words twice say nothing.
            if (const QString twice = object.description.simplified(); !twice.isEmpty()
                && (twice.compare(object.name.simplified(), Qt::CaseInsensitive) == 0
                    || twice.compare(heard(object.name), Qt::CaseInsensitive) == 0))
                problems << who + QStringLiteral("described by its name '%1'").arg(object.name);
            for (const QString &said : {object.name, object.description}) {
                if (isToken(said) && !words.contains(said))
                    problems << who + QStringLiteral("read as the stored word '%1'").arg(said);
            }
            if (const QWidget *owner = captions.value(heard(object.name)); owner && widget
                && owner != widget && !owner->isAncestorOf(widget) && !widget->isAncestorOf(owner))
                problems << who
                        + QStringLiteral("named '%1', the caption of %2")
                              .arg(object.name, nameOf(owner));
            // A check box is read by its name and state as it is switched, without its
            // description: two alike are told apart by their names alone. (A segment or a tile
            // is read with its row, which its description names.)
            const bool choice = qobject_cast<const QCheckBox *>(widget);
            if (object.role != QLatin1String("menu item")
                && object.role != QLatin1String("page tab"))
                alike[object.role + u'|' + object.name + u'|'
                      + (choice ? QString() : object.description) + u'|'
                      + object.relations.value(QStringLiteral("labelled-by")).join(u',')]
                    << (widget ? nameOf(widget) : object.id);
        }
        for (auto it = alike.cbegin(); it != alike.cend(); ++it) {
            if (it.value().size() > 1)
                problems << it.value().join(QStringLiteral(", "))
                        + QStringLiteral(": read alike as '%1'").arg(it.key().section(u'|', 1, 2));
        }
        return problems;
    }

    // A field, number field or drop-down with a note just after it in its row (its unit, the
    // kind of disk a size makes) is read with that note: a listener on the control hears nothing
    // of a label beside it.
    QStringList notesOf(const QList<ReadObject> &objects, const QHash<QString, QWidget *> &widgets,
                        const QWidget *window)
    {
        QStringList problems;
        QSet<QString> labelling;
        for (const ReadObject &object : objects) {
            for (const QString &id : object.relationIds.value(QStringLiteral("labelled-by")))
                labelling.insert(id);
        }
        for (const ReadObject &object : objects) {
            QWidget *control = widgets.value(object.id);
            if (!control || !isControl(object)
                || !(qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractSpinBox *>(control)
                     || qobject_cast<QComboBox *>(control))
                || !wantsCaption(control, window))
                continue;
            const QLabel *note = noteAfter(control, window);
            if (!note || labelling.contains(ScreenReader::busPathOf(const_cast<QLabel *>(note))))
                continue;
            const QString heard = object.name + u' ' + object.description + u' ' + object.text;
            if (!heard.contains(plain(note->text())))
                problems << nameOf(control)
                        + QStringLiteral(": the note '%1' after it is not read with it ('%2')")
                              .arg(plain(note->text()), object.said());
        }
        return problems;
    }

    // A control read by the caption beside it is labelled by that label, which is the label for
    // it; no control is labelled by the caption of another, no label is the label for a control
    // it does not caption.
    QStringList relationsOf(const QList<ReadObject> &objects,
                            const QHash<QString, QWidget *> &widgets, const QWidget *window)
    {
        QStringList problems;
        QHash<const QLabel *, const QWidget *> captioned;
        for (const ReadObject &object : objects) {
            const QWidget *widget = widgets.value(object.id);
            if (widget && wantsCaption(widget, window)) {
                if (const QLabel *caption = captionOf(widget, window))
                    captioned.insert(caption, widget);
            }
        }
        const auto related = [&widgets](const ReadObject &object, const char *kind) {
            QList<const QWidget *> found;
            for (const QString &id : object.relationIds.value(QLatin1String(kind)))
                found << widgets.value(id);
            return found;
        };
        const auto within = [](const QWidget *a, const QWidget *b) {
            return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
        };
        for (const ReadObject &object : objects) {
            const QWidget *widget = widgets.value(object.id);
            if (!widget)
                continue;
            const QString who = nameOf(widget) + QStringLiteral(": ");
            if (auto *label = qobject_cast<const QLabel *>(widget)) {
                const QWidget *captions = captioned.value(label);
                for (const QWidget *target : related(object, "label-for")) {
                    if (target && captions && !within(target, captions))
                        problems << who
                                + QStringLiteral("the label for %1, though it captions %2")
                                      .arg(nameOf(target), nameOf(captions));
                }
                continue;
            }
            const QList<const QWidget *> labels = related(object, "labelled-by");
            for (const QWidget *label : labels) {
                const QWidget *owner = captioned.value(qobject_cast<const QLabel *>(label));
                if (owner && !within(owner, widget))
                    problems << who
                            + QStringLiteral("labelled by '%1', the caption of %2")
                                  .arg(plain(static_cast<const QLabel *>(label)->text()),
                                       nameOf(owner));
            }
            const QLabel *caption = captioned.key(widget);
            if (caption && !labels.contains(caption))
                problems << who
                        + QStringLiteral("read by the caption '%1', with no labelled-by")
                              .arg(plain(caption->text()));
        }
        return problems;
    }

    QStringList slidersOf(const QList<ReadObject> &objects,
                          const QHash<QString, QWidget *> &widgets, const QWidget *window)
    {
        QStringList problems;
        for (const ReadObject &object : objects) {
            auto *slider = qobject_cast<QAbstractSlider *>(widgets.value(object.id));
            if (object.role != QLatin1String("slider") || !slider)
                continue;
            const QString who = nameOf(slider) + QStringLiteral(": ");
            const QString shown = shownBeside(slider, window);
            const QString value = object.value ? QString::number(*object.value) : QString();
            if (shown.isEmpty()) {
                // It shows nothing: it tells what it sets, not its position.
                if (!numberIn(object.description)
                    || object.description == QString::number(slider->value()))
                    problems << who
                            + QStringLiteral("shows no value and is described '%1' at position %2")
                                  .arg(object.description)
                                  .arg(slider->value());
                continue;
            }
            // A line of just the number the value gives is heard as the value, and is not said
            // again by the description.
            const bool heardAsValue = object.value && shown == object.spokenValue();
            if (!heardAsValue && !object.description.contains(shown))
                problems << who
                        + QStringLiteral("described '%1' beside '%2'")
                              .arg(object.description, shown);
            if (const auto number = numberIn(shown); number && object.value
                && (*object.value != *number || *object.minimum > *number
                    || *object.maximum < *number))
                problems << who
                        + QStringLiteral("value %1 of %2..%3 beside '%4'")
                              .arg(value)
                              .arg(*object.minimum)
                              .arg(*object.maximum)
                              .arg(shown);
        }
        return problems;
    }

    // Each slider moved by the keys a reader's user moves it with (the arrows, Page Up and Down,
    // Home and End): each move is sent as a change of its value and of its description, which
    // then says what the window shows beside it (unless that is just the number a reader speaks
    // for its value), and the number a reader speaks for its value is the number shown. Each kind
    // of window's slider once a run.
    QStringList sliderKeysOf(QWidget *window)
    {
        QStringList problems;
        for (QAbstractSlider *slider : window->findChildren<QAbstractSlider *>()) {
            if (qobject_cast<QScrollBar *>(slider) || !slider->isVisibleTo(window)
                || !slider->isEnabled() || !(slider->focusPolicy() & Qt::TabFocus))
                continue;
            const QString kind = QString::fromLatin1(window->metaObject()->className())
                + QLatin1Char('/') + pathTo(slider, window).join(QLatin1Char('/'));
            if (m_slidersMoved.contains(kind))
                continue;
            m_slidersMoved.insert(kind);
            const QString id = ScreenReader::busPathOf(slider);
            slider->setFocus(Qt::TabFocusReason);
            settle();
            m_reader.takeEvents();
            QString description = m_reader.read(slider).description;
            for (const Qt::Key key :
                 {Qt::Key_Home, Qt::Key_Right, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_End,
                  Qt::Key_Left, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home}) {
                const int before = slider->value();
                press(slider, key);
                settle();
                const QList<ReadEvent> events = m_reader.takeEvents();
                if (!slider->isVisible() || slider->value() == before)
                    continue;
                const QString step = nameOf(slider) + QLatin1Char(' ')
                    + QKeySequence(key).toString() + QStringLiteral(" to ")
                    + QString::number(slider->value()) + QStringLiteral(": ");
                const auto sent = [&](const char *type) {
                    return std::any_of(events.cbegin(), events.cend(), [&](const ReadEvent &e) {
                        return e.id == id && e.type == QLatin1String(type);
                    });
                };
                const ReadObject read = m_reader.read(slider);
                if (!sent("object:property-change:accessible-value"))
                    problems << step + QStringLiteral("no change of its value is sent");
                if (read.description != description
                    && !sent("object:property-change:accessible-description"))
                    problems << step
                            + QStringLiteral("its description became '%1' untold")
                                  .arg(read.description);
                description = read.description;
                const QString shown = shownBeside(slider, window);
                if (!shown.isEmpty() && shown != read.spokenValue()
                    && !read.description.contains(shown))
                    problems << step
                            + QStringLiteral("described '%1' beside '%2'")
                                  .arg(read.description, shown);
                if (const std::optional<double> number = numberIn(shown);
                    number && read.spokenValue() != QString::number(*number, 'f', 0))
                    problems << step
                            + QStringLiteral("a reader speaks its value as '%1' beside '%2'")
                                  .arg(read.spokenValue(), shown);
            }
        }
        return problems;
    }

    // Each drop-down with a note after it, moved to its next choice with the keys: it is read
    // with the note the window then shows, and a change of what it is read with is sent. Each
    // kind of window's drop-down once a run.
    QStringList notesFollowOf(QWidget *window)
    {
        QStringList problems;
        for (QComboBox *combo : window->findChildren<QComboBox *>()) {
            if (!combo->isVisibleTo(window) || !combo->isEnabled() || combo->count() < 2
                || !wantsCaption(combo, window) || !noteAfter(combo, window))
                continue;
            const QString kind = QString::fromLatin1(window->metaObject()->className())
                + QLatin1Char('/') + pathTo(combo, window).join(QLatin1Char('/'));
            if (m_notesFollowed.contains(kind))
                continue;
            m_notesFollowed.insert(kind);
            const QString id = ScreenReader::busPathOf(combo);
            combo->setFocus(Qt::TabFocusReason);
            settle();
            m_reader.takeEvents();
            const ReadObject before = m_reader.read(combo);
            const int index = combo->currentIndex();
            press(combo, index + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier,
                  QString());
            settle();
            const QList<ReadEvent> events = m_reader.takeEvents();
            const QLabel *note = noteAfter(combo, window);
            if (!combo->isVisible() || combo->currentIndex() == index || !note)
                continue;
            const ReadObject read = m_reader.read(combo);
            const QString step = nameOf(combo) + QStringLiteral(" to '") + combo->currentText()
                + QStringLiteral("': ");
            if (!(read.name + u' ' + read.description).contains(plain(note->text())))
                problems << step
                        + QStringLiteral("the note '%1' after it is not read with it ('%2')")
                              .arg(plain(note->text()), read.said());
            const bool told = std::any_of(events.cbegin(), events.cend(), [&](const ReadEvent &e) {
                return e.id == id
                    && e.type == QLatin1String("object:property-change:accessible-description");
            });
            if (read.description != before.description && !told)
                problems << step
                        + QStringLiteral("its description became '%1' untold")
                              .arg(read.description);
        }
        return problems;
    }

    // A control that is off does nothing for a reader: an action it offers (Qt's bridge offers a
    // value's steps whatever its state) or a value set leaves the window as it was, which has
    // switched off what they would press, open or move.
    QStringList actionsOffOf(const QList<ReadObject> &objects,
                             const QHash<QString, QWidget *> &widgets, QWidget *window)
    {
        QStringList problems;
        for (const ReadObject &object : objects) {
            const QWidget *widget = widgets.value(object.id);
            if (!widget || widget->isEnabled())
                continue;
            QStringList tries = object.actions;
            tries.removeAll(QStringLiteral("SetFocus"));
            if (object.value && object.maximum && object.minimum)
                tries << QStringLiteral("value");
            for (const QString &action : std::as_const(tries)) {
                const QStringList before = doneIn(window);
                if (action == QLatin1String("value"))
                    m_reader.setValue(object,
                                      *object.value < *object.maximum ? *object.maximum
                                                                      : *object.minimum);
                else
                    m_reader.act(object, action);
                letItHappen(window);
                if (const QStringList after = doneIn(window); after != before)
                    problems << nameOf(widget)
                            + QStringLiteral(": off, yet its %1 changes the window: ").arg(action)
                            + listDifference(before, after, QStringLiteral("before"),
                                             QStringLiteral("after"));
            }
        }
        return problems;
    }

    // The names and descriptions a reader hears are held to the rules of the window's own texts
    // (gallery/TextChecks.h): in the German program, no English word the catalogue nowhere has in
    // German, where the window itself shows none. A drop-down is named by its value, a choice the
    // window shows and the gallery checks there.
    static QStringList wordsHeardOf(const QList<ReadObject> &objects,
                                    const QHash<QString, QWidget *> &widgets)
    {
        QList<gallery::ShownText> heard;
        for (const ReadObject &object : objects) {
            if (!isControl(object) && object.role != QLatin1String("label"))
                continue;
            const QWidget *widget = widgets.value(object.id);
            const QString who
                = (widget ? nameOf(widget) : object.role) + QStringLiteral(" (as read)");
            const bool value = qobject_cast<const QComboBox *>(widget);
            heard << gallery::ShownText {who, object.name, false, false, value};
            heard << gallery::ShownText {who + QStringLiteral(" description"), object.description};
        }
        return gallery::wordProblems(heard);
    }

    // Each control is read as the kind of control it is, and one that stays down as such with its
    // state: a check box as a check box, a slider as a slider, a tile that is chosen as checked.
    static QStringList rolesOf(const QList<ReadObject> &objects,
                               const QHash<QString, QWidget *> &widgets)
    {
        QStringList problems;
        for (const ReadObject &object : objects) {
            const QWidget *widget = widgets.value(object.id);
            if (!widget)
                continue;
            QString wanted;
            if (qobject_cast<const QCheckBox *>(widget))
                wanted = QStringLiteral("check box");
            else if (qobject_cast<const QRadioButton *>(widget))
                wanted = QStringLiteral("radio button");
            else if (qobject_cast<const QSlider *>(widget))
                wanted = QStringLiteral("slider");
            else if (qobject_cast<const QAbstractSpinBox *>(widget))
                wanted = QStringLiteral("spin button");
            else if (qobject_cast<const QComboBox *>(widget))
                wanted = QStringLiteral("combo box");
            const QString who = nameOf(widget) + QStringLiteral(": ");
            if (!wanted.isEmpty() && object.role != wanted)
                problems << who + QStringLiteral("a %1 read as a %2").arg(wanted, object.role);
            const auto *button = qobject_cast<const QAbstractButton *>(widget);
            if (!button || !button->isCheckable())
                continue;
            if (!object.has("checkable") && object.role != QLatin1String("radio button")
                && object.role != QLatin1String("check box"))
                problems << who
                        + QStringLiteral("stays down, yet is read as a %1").arg(object.role);
            if (object.has("checked") != button->isChecked())
                problems << who
                        + QStringLiteral("read as %1")
                              .arg(object.has("checked") ? QStringLiteral("checked")
                                                         : QStringLiteral("not checked"));
        }
        return problems;
    }

    // A progress bar's value lies in its range, and one with no range to count in (it only
    // shows that work goes on) has no value, nor steps a reader could take.
    static QStringList progressBarsOf(const QList<ReadObject> &objects,
                                      const QHash<QString, QWidget *> &widgets)
    {
        QStringList problems;
        for (const ReadObject &object : objects) {
            if (object.role != QLatin1String("progress bar"))
                continue;
            const QWidget *bar = widgets.value(object.id);
            const QString who = (bar ? nameOf(bar) : object.name) + QStringLiteral(": ");
            const bool counts = object.value && *object.maximum > *object.minimum;
            if (object.value && !counts)
                problems << who
                        + QStringLiteral("told the value %1 of %2..%3")
                              .arg(*object.value)
                              .arg(*object.minimum)
                              .arg(*object.maximum);
            else if (counts && (*object.value < *object.minimum || *object.value > *object.maximum))
                problems << who
                        + QStringLiteral("told the value %1 outside %2..%3")
                              .arg(*object.value)
                              .arg(*object.minimum)
                              .arg(*object.maximum);
            for (const QString &action : object.actions) {
                if (!counts
                    && (action == QLatin1String("Increase") || action == QLatin1String("Decrease")))
                    problems << who + QStringLiteral("offers %1 with nothing to count").arg(action);
            }
        }
        return problems;
    }

    // Each control that takes the keyboard, given it as Tab gives it: the focus it is told to
    // have names it.
    QStringList focusOf(QWidget *window)
    {
        QStringList problems;
        const QHash<QString, QWidget *> widgets = widgetsOf(window);
        // A control the focus comes to may make others anew.
        QList<QPointer<QWidget>> controls;
        for (QWidget *widget : window->findChildren<QWidget *>())
            controls << widget;
        for (QWidget *widget : std::as_const(controls)) {
            if (!widget || !(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible()
                || !widget->isEnabled() || widget->focusProxy())
                continue;
            m_reader.takeEvents();
            const bool had = widget->hasFocus();
            widget->setFocus(Qt::TabFocusReason);
            if (!widget->hasFocus())
                continue;
            const QList<ReadEvent> told = ScreenReader::focusEvents(m_reader.takeEvents());
            for (const ReadEvent &event : told) {
                if (event.name.trimmed().isEmpty())
                    problems << nameOf(widget)
                            + QStringLiteral(": its focus is told of a %1 with no name")
                                  .arg(event.role);
            }
            // The focus told last is the control's, or a part of it (a cell, a field within),
            // not another control's.
            if (had)
                continue;
            if (told.isEmpty()) {
                problems << nameOf(widget) + QStringLiteral(": its focus is not told");
                continue;
            }
            const QWidget *at = widgets.value(told.last().id);
            if (at && at != widget && !widget->isAncestorOf(at))
                problems << nameOf(widget)
                        + QStringLiteral(": has the focus, told of %1").arg(nameOf(at));
        }
        return problems;
    }

    // A cell's Toggle makes its row the current row, as a click does.
    QStringList cellsOf(QWidget *window)
    {
        QStringList problems;
        // A row made current may make other lists anew.
        QList<QPointer<QAbstractItemView>> views;
        for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
            views << view;
        for (QAbstractItemView *view : std::as_const(views)) {
            if (!view || qobject_cast<QHeaderView *>(view) || !view->isVisible()
                || !view->isEnabled() || !view->model()
                || view->selectionMode() == QAbstractItemView::NoSelection
                || qobject_cast<QComboBox *>(view->parentWidget()))
                continue;
            const QAbstractItemModel *model = view->model();
            if (model->rowCount(view->rootIndex()) < 2)
                continue;
            const int row = view->currentIndex().row() == 1 ? 0 : 1;
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            if (!(index.flags() & Qt::ItemIsEnabled) || !(index.flags() & Qt::ItemIsSelectable))
                continue;
            const ReadObject cell = m_reader.cellAt(view, row, 0);
            if (!cell.actions.contains(QStringLiteral("Toggle")))
                continue;
            m_reader.act(cell, QStringLiteral("Toggle"));
            QApplication::processEvents();
            if (view->currentIndex().row() != row)
                problems << nameOf(view)
                        + QStringLiteral(": the Toggle of row %1 leaves row %2 current")
                              .arg(row)
                              .arg(view->currentIndex().row());
        }
        return problems;
    }

    // A tile's Toggle leaves the window as Space on it does: the chosen one of each row, and the
    // row's checked one again.
    QStringList tilesOf(const Build &build)
    {
        QStringList problems;
        std::unique_ptr<QWidget> window = shown(build);
        if (!window)
            return {};
        QList<QStringList> tried;
        for (const QList<QAbstractButton *> &row : tileRows(window.get())) {
            // Each row once a run: the same strip stands in many windows of the gallery.
            const QString strip = QString::fromLatin1(window->metaObject()->className())
                + QLatin1Char('/') + nameOf(row.first()->parentWidget());
            if (m_stripsTried.contains(strip))
                continue;
            m_stripsTried.insert(strip);
            const auto checked = std::find_if(
                row.cbegin(), row.cend(), [](const QAbstractButton *b) { return b->isChecked(); });
            const auto other = std::find_if(
                row.cbegin(), row.cend(), [](const QAbstractButton *b) { return !b->isChecked(); });
            for (auto tile : {checked, other}) {
                if (tile != row.cend())
                    tried << pathTo(*tile, window.get());
            }
        }
        window.reset();
        for (const QStringList &path : std::as_const(tried)) {
            std::unique_ptr<QWidget> keyed = shown(build);
            QWidget *tile = keyed ? atPath(keyed.get(), path) : nullptr;
            if (!tile)
                continue;
            const QString who = nameOf(tile);
            tile->setFocus(Qt::TabFocusReason);
            press(tile, Qt::Key_Space);
            settle();
            const QStringList wanted = stateOf(keyed.get());
            keyed.reset();
            std::unique_ptr<QWidget> toggled = shown(build);
            tile = toggled ? atPath(toggled.get(), path) : nullptr;
            if (!tile)
                continue;
            tile->setFocus(Qt::TabFocusReason);
            const ReadObject read = m_reader.read(tile);
            if (!read.actions.contains(QStringLiteral("Toggle"))) {
                // What the reader found there, should it be another object than the tile.
                problems << who
                        + QStringLiteral(": a tile with no Toggle (the reader found %1 \"%2\" at "
                                         "%3 with the actions %4; the tile is %5)")
                              .arg(read.role, read.name, read.id,
                                   read.actions.join(QLatin1Char(',')),
                                   ScreenReader::busPathOf(tile));
                continue;
            }
            m_reader.act(read, QStringLiteral("Toggle"));
            settle();
            const QStringList got = stateOf(toggled.get());
            if (got != wanted)
                problems << who + QStringLiteral(": its Toggle does otherwise than Space: ")
                        + listDifference(wanted, got);
        }
        return problems;
    }

public:
    // Every field, number field and slider of the window does with a text or value a reader sets
    // over the bus what it does with the same typed or stepped to with the keys, and left: the
    // window shows and lets do the same, and its OK stores the same in the games. A field is
    // given a text; a slider its other end (End or Home) and a step (Increase or Decrease, Up or
    // Down); a number field the value a step away, its text typed, and the step.
    QStringList fieldsOf(const Build &build)
    {
        QStringList problems;
        QList<QPair<QStringList, Edit>> tried;
        {
            std::unique_ptr<QWidget> window = shown(build);
            if (!window)
                return {};
            for (QWidget *control : settableControls(window.get())) {
                // Each kind of window's field once a run, as the tiles.
                const QStringList path = pathTo(control, window.get());
                const QString field = QString::fromLatin1(window->metaObject()->className())
                    + QLatin1Char('/') + path.join(QLatin1Char('/'));
                if (m_fieldsTried.contains(field))
                    continue;
                m_fieldsTried.insert(field);
                if (qobject_cast<QLineEdit *>(control)) {
                    tried << qMakePair(path, Edit::Typed);
                    continue;
                }
                if (qobject_cast<QAbstractSpinBox *>(control))
                    tried << qMakePair(path, Edit::Typed);
                tried << qMakePair(path, Edit::Set) << qMakePair(path, Edit::Stepped);
            }
        }
        for (const auto &[path, edit] : std::as_const(tried)) {
            if (const QString problem = fieldSetAsByKeys(build, path, edit); !problem.isEmpty())
                problems << problem;
        }
        return problems;
    }

public:
    // Every action a reader or a switch runs on a control of the window does what the click or
    // the key does there: after it the window shows, lets do and stores on OK the same, and the
    // same window opens over it; an action no click matches (a tab's, a cell's, a header's) does
    // something, unless what it chooses is chosen already. Each kind of window's control once a
    // run; a list's first rows only. The focus is left to the focus walk, a field's steps to
    // fieldsOf.
    QStringList actionsOf(const Build &build)
    {
        QList<TriedAction> tried;
        {
            std::unique_ptr<QWidget> window = shown(build);
            if (!window)
                return {};
            const qsizetype depth = ScreenReader::pathOf(window.get()).size();
            const QHash<QString, QWidget *> widgets = widgetsOf(window.get());
            const QList<QWidget *> settable = settableControls(window.get());
            QHash<QString, int> perParent;
            for (const ReadObject &object : m_reader.tree(window.get())) {
                if (object.actions.isEmpty() || !object.has("sensitive")
                    || object.role == QLatin1String("scroll bar"))
                    continue;
                const QJsonArray relative
                    = QJsonArray::fromVariantList(object.path.toVariantList().mid(depth));
                const QWidget *widget = widgets.value(object.id);
                QStringList where;
                for (const QJsonValue &index : relative)
                    where << QString::number(index.toInt());
                if (!widget) {
                    // A part of a control (a cell, a tab, a header's section): the first few of
                    // each control.
                    if (++perParent[where.mid(0, where.size() - 1).join(u'/') + object.role] > 3)
                        continue;
                }
                const QString control = QString::fromLatin1(window->metaObject()->className())
                    + QLatin1Char('/')
                    + (widget ? pathTo(widget, window.get()).join(u'/') : where.join(u'/'));
                for (const QString &action : object.actions) {
                    if (action == QLatin1String("SetFocus")
                        || (settable.contains(const_cast<QWidget *>(widget))
                            && (action == QLatin1String("Increase")
                                || action == QLatin1String("Decrease"))))
                        continue;
                    if (m_actionsTried.contains(control + u'|' + action))
                        continue;
                    m_actionsTried.insert(control + u'|' + action);
                    tried << TriedAction {relative, object.role, object.name, action};
                }
            }
        }
        QStringList problems;
        for (const TriedAction &action : std::as_const(tried)) {
            if (const QString problem = actionAsByHand(build, action); !problem.isEmpty())
                problems << problem;
        }
        return problems;
    }

private:
    struct TriedAction
    {
        QJsonArray path;
        QString role;
        QString name;
        QString action;
    };

    static QHash<QString, QWidget *> widgetsOf(QWidget *window)
    {
        QHash<QString, QWidget *> widgets;
        widgets.insert(ScreenReader::busPathOf(window), window);
        for (QWidget *widget : window->findChildren<QWidget *>())
            widgets.insert(ScreenReader::busPathOf(widget), widget);
        return widgets;
    }

    // What the click or the keys do that `action` of `widget` stands for; none where nothing
    // matches it.
    static std::function<void()> byHand(QWidget *widget, const QString &action)
    {
        if (!widget)
            return {};
        const bool pressed = action == QLatin1String("Press");
        const bool menu = action == QLatin1String("ShowMenu");
        if (auto *combo = qobject_cast<QComboBox *>(widget); combo && (pressed || menu))
            return [combo] { combo->showPopup(); };
        if (auto *button = qobject_cast<QPushButton *>(widget);
            button && button->menu() && (pressed || menu))
            return [button] { button->showMenu(); };
        if (auto *tool = qobject_cast<QToolButton *>(widget); tool && menu)
            return [tool] { tool->showMenu(); };
        if (auto *button = qobject_cast<QAbstractButton *>(widget);
            button && (pressed || (action == QLatin1String("Toggle") && button->isCheckable())))
            return [button] { button->click(); };
        if (action == QLatin1String("Increase") || action == QLatin1String("Decrease")) {
            const bool up = action == QLatin1String("Increase");
            return [widget, up] {
                press(widget, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier, QString());
            };
        }
        return {};
    }

    // What the window shows, lets do and where its keyboard stands, with what opened over it.
    QStringList doneIn(QWidget *window) const
    {
        QStringList state = editedStateOf(window);
        // How its lists are sorted, and what they show first.
        for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
            if (!view->isVisibleTo(window) || !view->model())
                continue;
            if (auto *header = qobject_cast<const QHeaderView *>(view)) {
                state << nameOf(view)
                        + QStringLiteral(" sorted by %1 %2")
                              .arg(header->sortIndicatorSection())
                              .arg(header->sortIndicatorOrder());
                continue;
            }
            QStringList rows;
            for (int row = 0; row < std::min(view->model()->rowCount(view->rootIndex()), 3); ++row)
                rows << view->model()->index(row, 0, view->rootIndex()).data().toString();
            state << nameOf(view) + QStringLiteral(" shows ") + rows.join(u'|');
        }
        // Where the keyboard lands once the walk closed what opened over it is the walk's doing.
        if (QWidget *focus = QApplication::focusWidget();
            focus && window->isAncestorOf(focus) && m_opened.isEmpty())
            state << QStringLiteral("focus ") + pathTo(focus, window).join(u'/');
        for (const QString &opened : m_opened)
            state << QStringLiteral("opened ") + opened;
        return state;
    }

    // Waits for what an action starts later: a button's animated click (a reader's Press holds
    // the button down and clicks it a moment later), a window or menu it opens, which the walk
    // closes as it comes, and the widgets it let go of (an item view's closed editor), which go
    // only from the event loop and until then stand among their siblings, moving the places the
    // window's state names (where the keyboard is, among them).
    static void letItHappen(QWidget *window)
    {
        const auto openOver = [window] {
            for (QWidget *opened :
                 {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
                if (opened && opened != window && !window->isAncestorOf(opened))
                    return true;
            }
            return false;
        };
        const auto buttonDown = [] {
            const QWidgetList all = QApplication::allWidgets();
            return std::any_of(all.cbegin(), all.cend(), [](const QWidget *widget) {
                const auto *button = qobject_cast<const QAbstractButton *>(widget);
                return button && button->isDown();
            });
        };
        const auto happened = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            settle();
            return !buttonDown() && !openOver();
        };
        (void)QTest::qWaitFor(happened, 10000);
        happened();
    }

    // The window `build` makes, on screen, with the object `action` is tried on read into
    // `object`; none where that object is not there.
    std::unique_ptr<QWidget> shownWith(const Build &build, const TriedAction &action,
                                       ReadObject &object)
    {
        std::unique_ptr<QWidget> window = shown(build);
        if (!window)
            return nullptr;
        object = m_reader.readBelow(window.get(), action.path);
        if (object.role != action.role || object.name != action.name)
            return nullptr;
        return window;
    }

    // The problem of `action` run by the reader against the click or the keys it stands for;
    // empty when there is none.
    QString actionAsByHand(const Build &build, const TriedAction &action)
    {
        QStringList wanted;
        std::vector<GameSlot> wantedGames;
        bool matched = false;
        {
            ReadObject object;
            const std::unique_ptr<QWidget> window = shownWith(build, action, object);
            if (!window)
                return {};
            if (const auto hand = byHand(widgetsOf(window.get()).value(object.id), action.action)) {
                hand();
                letItHappen(window.get());
                wanted = doneIn(window.get());
                wantedGames = acceptedGames(window.get());
                matched = true;
            }
        }
        ReadObject object;
        const std::unique_ptr<QWidget> window = shownWith(build, action, object);
        if (!window)
            return {};
        const QString who = object.role + QStringLiteral(" '") + object.name
            + QStringLiteral("': its ") + action.action;
        const QStringList before = doneIn(window.get());
        if (!m_reader.act(object, action.action))
            return who + QStringLiteral(" fails");
        letItHappen(window.get());
        const QStringList got = doneIn(window.get());
        if (matched) {
            if (got != wanted)
                return who + QStringLiteral(" does otherwise than by hand: ")
                    + listDifference(wanted, got, QStringLiteral("by hand"),
                                     QStringLiteral("by the reader"));
            if (acceptedGames(window.get()) != wantedGames)
                return who + QStringLiteral(" is stored otherwise than by hand");
            return {};
        }
        const bool chosenAlready = object.has("checked") || object.has("selected");
        if (got == before && !chosenAlready)
            return who + QStringLiteral(" does nothing");
        return {};
    }

    enum class Edit {
        // Its text, set as a whole (EditableText), or typed after Ctrl+A.
        Typed,
        // Its value (Value), or stepped to with the keys.
        Set,
        // One step (Increase or Decrease), or Up or Down.
        Stepped,
    };

    // The problem of the control at `path` with its text or value set by the reader as by the
    // keys; empty when there is none.
    QString fieldSetAsByKeys(const Build &build, const QStringList &path, Edit how)
    {
        std::unique_ptr<QWidget> keyed = shown(build);
        QWidget *control = keyed ? atPath(keyed.get(), path) : nullptr;
        if (!control)
            return {};
        const QString who = nameOf(control);
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const ReadObject before = m_reader.read(control);
        auto *box = qobject_cast<QAbstractSpinBox *>(control);
        auto *slider = qobject_cast<QAbstractSlider *>(control);
        if ((box || slider) && (!before.value || !before.maximum))
            return who + QStringLiteral(": no value for the reader");
        const bool up = (box || slider) && *before.value < *before.maximum;
        QString text;
        double value = 0;
        QString change;
        if (how == Edit::Stepped) {
            change = up ? QStringLiteral("Increase") : QStringLiteral("Decrease");
            press(control, up ? Qt::Key_Up : Qt::Key_Down);
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            text = edit->text() == QStringLiteral("12") ? QStringLiteral("13")
                                                        : QStringLiteral("12");
        } else if (box) {
            // The value a step away and its text, without what stands around the number.
            box->stepBy(up ? 1 : -1);
            value = m_reader.read(control).value.value_or(0);
            text = box->text();
            if (auto *spin = qobject_cast<QSpinBox *>(box))
                text = text.mid(spin->prefix().size()).chopped(spin->suffix().size());
            box->stepBy(up ? -1 : 1);
            if (how == Edit::Set)
                press(box, up ? Qt::Key_Up : Qt::Key_Down);
        } else {
            const bool toEnd = slider->value() != slider->maximum();
            value = toEnd ? *before.maximum : *before.minimum;
            press(slider, toEnd ? Qt::Key_End : Qt::Key_Home);
        }
        if (how == Edit::Typed) {
            press(control, Qt::Key_A, Qt::ControlModifier, QString());
            for (const QChar c : std::as_const(text))
                press(control, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            change = QStringLiteral("the text '%1'").arg(text);
        } else if (how == Edit::Set) {
            change = QStringLiteral("the value %1").arg(value);
        }
        control->clearFocus();
        settle();
        const QStringList wanted = editedStateOf(keyed.get());
        const std::vector<GameSlot> wantedGames = acceptedGames(keyed.get());
        keyed.reset();

        std::unique_ptr<QWidget> set = shown(build);
        control = set ? atPath(set.get(), path) : nullptr;
        if (!control)
            return {};
        // The keyboard passes through it first, as it did for the keys (a row being edited
        // elsewhere is done with), and the reader sets it from outside.
        control->setFocus(Qt::TabFocusReason);
        control->clearFocus();
        settle();
        const ReadObject read = m_reader.read(control);
        bool done = false;
        if (how == Edit::Typed)
            done = m_reader.setText(read, text);
        else if (how == Edit::Set)
            done = m_reader.setValue(read, value);
        else
            done = m_reader.act(read, change);
        if (!done)
            return who + QStringLiteral(": the reader cannot set ") + change;
        QApplication::processEvents();
        // The user goes on from it, as from the keys' edit.
        if (control->hasFocus())
            control->clearFocus();
        settle();
        const QStringList got = editedStateOf(set.get());
        if (got != wanted)
            return who + QStringLiteral(": ") + change
                + QStringLiteral(" by the reader does otherwise than by the keys: ")
                + listDifference(wanted, got, QStringLiteral("the keys give"),
                                 QStringLiteral("the reader gives"));
        if (acceptedGames(set.get()) != wantedGames)
            return who + QStringLiteral(": ") + change
                + QStringLiteral(" by the reader is stored otherwise than by the keys");
        return {};
    }

    // The games as the window's OK leaves them; as they are where it has none.
    static std::vector<GameSlot> acceptedGames(QWidget *window)
    {
        QPushButton *ok = nullptr;
        for (auto *buttons : window->findChildren<QDialogButtonBox *>()) {
            if (QPushButton *button = buttons->button(QDialogButtonBox::Ok))
                ok = button;
        }
        if (ok && ok->isVisibleTo(window) && ok->isEnabled()) {
            ok->click();
            settle();
        }
        return App.Games;
    }

    ScreenReader &m_reader;
    QSet<QString> m_stripsTried;
    QSet<QString> m_fieldsTried;
    QSet<QString> m_slidersMoved;
    QSet<QString> m_notesFollowed;
    QSet<QString> m_actionsTried;
    // What the walk closed as it opened over the window walked, since the window was shown.
    QStringList m_opened;
};

// A pad of a planted window that a reader presses: its action shows "Pressed" beside it, or
// does nothing at all.
class PlantedPad : public QWidget
{
public:
    using QWidget::QWidget;
    bool works = false;
    QLabel *shows = nullptr;
};

class PlantedPadInterface : public QAccessibleWidget
{
public:
    explicit PlantedPadInterface(PlantedPad *pad)
        : QAccessibleWidget(pad, QAccessible::Button)
    {
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &) override
    {
        auto *pad = static_cast<PlantedPad *>(widget());
        if (pad->works)
            pad->shows->setText(QStringLiteral("Pressed"));
    }
};

// A tile of a planted window read as a plain button, with nothing of its state.
class PlantedStatelessTile : public QPushButton
{
public:
    using QPushButton::QPushButton;
};

// A control of a planted window that tells a reader the focus went to another as it takes it.
class PlantedMisfocus : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    QWidget *told = nullptr;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        // After Qt's own word of the focus.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QAccessibleEvent focus(told, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
    }
};

QAccessibleInterface *plantedPadInterface(const QString &, QObject *object)
{
    if (auto *tile = dynamic_cast<PlantedStatelessTile *>(object))
        return new QAccessibleWidget(tile, QAccessible::Button);
    auto *pad = dynamic_cast<PlantedPad *>(object);
    return pad ? new PlantedPadInterface(pad) : nullptr;
}

// A small window of one planted fault, or none.
std::unique_ptr<QWidget> plantedWindow(const QString &fault)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("Planted"));
    window->setWindowTitle(QStringLiteral("Planted"));
    auto *grid = new QGridLayout(window.get());
    auto *caption = new QLabel(QStringLiteral("IRQ:"), window.get());
    caption->setObjectName(QStringLiteral("Caption"));
    auto *slider = new QSlider(Qt::Horizontal, window.get());
    slider->setObjectName(QStringLiteral("Slider"));
    slider->setRange(0, 6);
    slider->setValue(2);
    auto *value = new QLabel(QStringLiteral("2"), window.get());
    value->setObjectName(QStringLiteral("Value"));
    QObject::connect(slider, &QSlider::valueChanged, value,
                     [value](int position) { value->setNum(position); });
    grid->addWidget(caption, 0, 0);
    grid->addWidget(slider, 0, 1);
    grid->addWidget(value, 0, 2);
    auto *ok = new QPushButton(QStringLiteral("OK"), window.get());
    ok->setObjectName(QStringLiteral("OK"));
    grid->addWidget(ok, 3, 2);
    if (fault == QLatin1String("slider reads its position")) {
        // The window shows the IRQ the position stands for.
        value->setText(QStringLiteral("7"));
    } else if (fault == QLatin1String("value line a step behind")) {
        QObject::disconnect(slider, &QSlider::valueChanged, value, nullptr);
        QObject::connect(slider, &QSlider::valueChanged, value, [value, slider](int position) {
            // Written from the position before.
            const int before = slider->property("before").toInt();
            slider->setProperty("before", position);
            value->setNum(before);
        });
        slider->setProperty("before", slider->value());
    } else if (fault == QLatin1String("progress bars")) {
        // One that only shows that work goes on, and one that counts but has not begun.
        auto *busy = new QProgressBar(window.get());
        busy->setObjectName(QStringLiteral("Busy"));
        busy->setRange(0, 0);
        busy->setAccessibleName(QStringLiteral("Waiting"));
        auto *counting = new QProgressBar(window.get());
        counting->setObjectName(QStringLiteral("Counting"));
        counting->setAccessibleName(QStringLiteral("Starting"));
        grid->addWidget(busy, 1, 0, 1, 3);
        grid->addWidget(counting, 2, 0, 1, 3);
    } else if (fault == QLatin1String("unnamed field")) {
        // No caption stands by it.
        caption->hide();
        auto *field = new QLineEdit(window.get());
        field->setObjectName(QStringLiteral("Field"));
        grid->addWidget(field, 2, 0, 1, 3);
    } else if (fault == QLatin1String("stored word")) {
        auto *tile = new QPushButton(window.get());
        tile->setObjectName(QStringLiteral("Tile"));
        tile->setIcon(window->style()->standardIcon(QStyle::SP_DirIcon));
        tile->setAccessibleName(QStringLiteral("uart"));
        grid->addWidget(tile, 2, 0);
    } else if (fault == QLatin1String("another control's caption")) {
        auto *field = new QLineEdit(window.get());
        field->setObjectName(QStringLiteral("Field"));
        field->setAccessibleName(QStringLiteral("IRQ:"));
        grid->addWidget(field, 2, 1);
        caption->setBuddy(slider);
    } else if (fault == QLatin1String("own row's caption")) {
        // The label its row begins with is the slider's: the field at the row's end borrows it.
        auto *field = new QLineEdit(window.get());
        field->setObjectName(QStringLiteral("Field"));
        field->setAccessibleName(QStringLiteral("IRQ:"));
        grid->addWidget(field, 0, 3);
        caption->setBuddy(slider);
    } else if (fault == QLatin1String("box before it")) {
        auto *box = new QCheckBox(QStringLiteral("Or:"), window.get());
        box->setObjectName(QStringLiteral("Box"));
        grid->addWidget(box, 1, 0);
        auto *field = new QLineEdit(window.get());
        field->setObjectName(QStringLiteral("Field"));
        field->setAccessibleName(QStringLiteral("Or:"));
        grid->addWidget(field, 1, 1);
    } else if (fault == QLatin1String("read alike")
               || fault == QLatin1String("told apart by descriptions")) {
        const bool same = fault == QLatin1String("read alike");
        for (int i = 0; i < 2; ++i) {
            auto *box = new QCheckBox(QStringLiteral("Use this value"), window.get());
            box->setObjectName(QStringLiteral("Use%1").arg(i));
            box->setAccessibleDescription(same ? QStringLiteral("Advanced")
                                               : QStringLiteral("Advanced %1").arg(i));
            grid->addWidget(box, 1 + i, 0);
        }
    } else if (fault == QLatin1String("caption of a hidden field")
               || fault == QLatin1String("caption above named by hand")
               || fault == QLatin1String("list's caption")) {
        // A caption given to a control that is not on screen, one above a field named where it
        // is made, or the caption of a list.
        auto *port = new QLabel(QStringLiteral("Port:"), window.get());
        port->setObjectName(QStringLiteral("Port"));
        QWidget *field = new QLineEdit(window.get());
        if (fault == QLatin1String("list's caption")) {
            delete field;
            auto *list = new QListWidget(window.get());
            list->addItems({QStringLiteral("COM1"), QStringLiteral("COM2")});
            field = list;
        }
        field->setObjectName(QStringLiteral("Field"));
        if (fault == QLatin1String("caption above named by hand")) {
            field->setAccessibleName(QStringLiteral("Port number"));
            grid->addWidget(port, 1, 0, 1, 3);
            grid->addWidget(field, 2, 0, 1, 3);
        } else {
            grid->addWidget(port, 1, 0);
            grid->addWidget(field, 1, 1, 1, 2);
        }
        if (fault == QLatin1String("caption of a hidden field")) {
            field->setAccessibleName(QStringLiteral("Port number"));
            auto *hidden = new QLineEdit(window.get());
            hidden->setObjectName(QStringLiteral("Hidden"));
            hidden->hide();
            port->setBuddy(hidden);
        }
    } else if (fault == QLatin1String("caption elsewhere named by hand")
               || fault == QLatin1String("caption elsewhere")) {
        // The field stands in a container of its own beside its caption.
        auto *port = new QLabel(QStringLiteral("Port:"), window.get());
        port->setObjectName(QStringLiteral("Port"));
        auto *holder = new QWidget(window.get());
        holder->setObjectName(QStringLiteral("Holder"));
        auto *field = new QLineEdit(holder);
        field->setObjectName(QStringLiteral("Field"));
        (new QHBoxLayout(holder))->addWidget(field);
        if (fault == QLatin1String("caption elsewhere named by hand"))
            field->setAccessibleName(QStringLiteral("Port"));
        grid->addWidget(port, 1, 0);
        grid->addWidget(holder, 1, 1, 1, 2);
    } else if (fault == QLatin1String("another row's label")) {
        const QStringList captions {QStringLiteral("Port:"), QStringLiteral("Host:")};
        QList<QLineEdit *> fields;
        for (int i = 0; i < 2; ++i) {
            auto *caption = new QLabel(captions.at(i), window.get());
            caption->setObjectName(QStringLiteral("Caption%1").arg(i + 1));
            auto *field = new QLineEdit(window.get());
            field->setObjectName(QStringLiteral("Field%1").arg(i + 1));
            grid->addWidget(caption, 1 + i, 0);
            grid->addWidget(field, 1 + i, 1, 1, 2);
            fields << field;
        }
        // The first row's caption is given the second row's field.
        window->findChild<QLabel *>(QStringLiteral("Caption1"))->setBuddy(fields.at(1));
        window->findChild<QLabel *>(QStringLiteral("Caption2"))->setBuddy(fields.at(1));
    } else if (fault == QLatin1String("pad does nothing") || fault == QLatin1String("pad works")) {
        auto *pad = new PlantedPad(window.get());
        pad->setObjectName(QStringLiteral("Pad"));
        pad->setAccessibleName(QStringLiteral("Pad"));
        pad->setMinimumSize(40, 20);
        pad->works = fault == QLatin1String("pad works");
        pad->shows = caption;
        grid->addWidget(pad, 2, 0);
    } else if (fault == QLatin1String("disabled list")) {
        auto *list = new QListWidget(window.get());
        list->setObjectName(QStringLiteral("List"));
        list->setAccessibleName(QStringLiteral("Games"));
        list->addItems({QStringLiteral("Alpha"), QStringLiteral("Beta")});
        list->setEnabled(false);
        grid->addWidget(list, 2, 0, 1, 3);
    } else if (fault.startsWith(QLatin1String("unit after"))) {
        // A size field and a drop-down of disks, each with its unit and the kind of disk the
        // size makes after it.
        auto *sizeCaption = new QLabel(QStringLiteral("Size:"), window.get());
        auto *field = new QLineEdit(window.get());
        field->setObjectName(QStringLiteral("Field"));
        auto *unit = new QLabel(QStringLiteral("MB"), window.get());
        grid->addWidget(sizeCaption, 1, 0);
        grid->addWidget(field, 1, 1);
        grid->addWidget(unit, 1, 2);
        auto *diskCaption = new QLabel(QStringLiteral("Disk:"), window.get());
        auto *disks = new QComboBox(window.get());
        disks->setObjectName(QStringLiteral("Disks"));
        disks->addItems({QStringLiteral("20"), QStringLiteral("40")});
        auto *kind = new QLabel(QStringLiteral("MB (hd_st225)"), window.get());
        QObject::connect(disks, &QComboBox::currentIndexChanged, kind, [kind](int index) {
            kind->setText(index == 0 ? QStringLiteral("MB (hd_st225)")
                                     : QStringLiteral("MB (hd_st251)"));
        });
        grid->addWidget(diskCaption, 2, 0);
        grid->addWidget(disks, 2, 1);
        grid->addWidget(kind, 2, 2);
        if (fault == QLatin1String("unit after, own description"))
            field->setAccessibleDescription(QStringLiteral("Whole megabytes"));
    } else if (fault == QLatin1String("controls off")) {
        // A drop-down, a number field and a slider the window has switched off.
        auto *sizeCaption = new QLabel(QStringLiteral("Disk:"), window.get());
        auto *disks = new QComboBox(window.get());
        disks->setObjectName(QStringLiteral("Disks"));
        disks->addItems({QStringLiteral("20"), QStringLiteral("40")});
        auto *heads = new QSpinBox(window.get());
        heads->setObjectName(QStringLiteral("Heads"));
        heads->setAccessibleName(QStringLiteral("Heads"));
        grid->addWidget(sizeCaption, 1, 0);
        grid->addWidget(disks, 1, 1);
        grid->addWidget(heads, 1, 2);
        for (QWidget *off : std::initializer_list<QWidget *> {disks, heads, slider})
            off->setEnabled(false);
    } else if (fault == QLatin1String("pad off")) {
        auto *pad = new PlantedPad(window.get());
        pad->setObjectName(QStringLiteral("Pad"));
        pad->setAccessibleName(QStringLiteral("Pad"));
        pad->setMinimumSize(40, 20);
        pad->works = true;
        pad->shows = caption;
        pad->setEnabled(false);
        grid->addWidget(pad, 2, 0);
    } else if (fault == QLatin1String("tip says the name")
               || fault == QLatin1String("description says the name")) {
        // A toolbar's button whose tip says its caption again, and a field named as its tip.
        auto *button = new QPushButton(QStringLiteral("Display"), window.get());
        button->setObjectName(QStringLiteral("Twice"));
        button->setToolTip(QStringLiteral("Display"));
        auto *field = new QLineEdit(window.get());
        field->setObjectName(QStringLiteral("Heads"));
        field->setAccessibleName(QStringLiteral("Heads"));
        field->setToolTip(QStringLiteral("Heads"));
        if (fault == QLatin1String("description says the name"))
            button->setAccessibleDescription(QStringLiteral("Display"));
        grid->addWidget(button, 2, 0);
        grid->addWidget(field, 2, 1);
    } else if (fault == QLatin1String("stateless tile")) {
        // Named once whole: a reader's interface is made the first time it is asked for.
        auto *tile = new PlantedStatelessTile(window.get());
        tile->setText(QStringLiteral("Pad"));
        tile->setObjectName(QStringLiteral("Tile"));
        tile->setCheckable(true);
        tile->setChecked(true);
        grid->addWidget(tile, 2, 0);
    } else if (fault == QLatin1String("focus told elsewhere")) {
        auto *field = new PlantedMisfocus(window.get());
        field->setObjectName(QStringLiteral("Field"));
        field->setAccessibleName(QStringLiteral("Port"));
        field->told = ok;
        grid->addWidget(field, 2, 0);
    } else if (fault == QLatin1String("unnamed focus")) {
        auto *filler = new QWidget(window.get());
        filler->setObjectName(QStringLiteral("Filler"));
        filler->setFocusPolicy(Qt::StrongFocus);
        filler->setMinimumSize(40, 20);
        grid->addWidget(filler, 2, 0);
    } else if (fault == QLatin1String("cell toggle") || fault == QLatin1String("cell toggle ok")) {
        // A list whose current row only its own keys move.
        class KeysOnly : public QItemSelectionModel
        {
        public:
            using QItemSelectionModel::QItemSelectionModel;
            void setCurrentIndex(const QModelIndex &index,
                                 QItemSelectionModel::SelectionFlags command) override
            {
                if (m_moves)
                    QItemSelectionModel::setCurrentIndex(index, command);
            }
            bool m_moves = false;
        };
        auto *list = new QListView(window.get());
        list->setObjectName(QStringLiteral("List"));
        list->setAccessibleName(QStringLiteral("Games"));
        auto *model = new QStringListModel(
            {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}, list);
        list->setModel(model);
        auto *keys = new KeysOnly(model, list);
        keys->m_moves = fault == QLatin1String("cell toggle ok");
        list->setSelectionModel(keys);
        grid->addWidget(list, 2, 0, 1, 3);
    } else if (fault == QLatin1String("tile toggle") || fault == QLatin1String("tile toggle ok")) {
        // Tiles whose page Space shows by a key of its own rather than by the click.
        class KeyedTile : public ui::TileButton
        {
        public:
            KeyedTile(const QString &text, QStackedWidget *pages, int page, bool byKey,
                      QWidget *parent)
                : ui::TileButton(text, parent)
                , m_pages(pages)
                , m_page(page)
                , m_byKey(byKey)
            {
                if (!byKey)
                    connect(this, &QAbstractButton::clicked, this,
                            [this] { m_pages->setCurrentIndex(m_page); });
            }

        protected:
            void keyPressEvent(QKeyEvent *event) override
            {
                if (m_byKey && event->key() == Qt::Key_Space)
                    m_pages->setCurrentIndex(m_page);
                ui::TileButton::keyPressEvent(event);
            }

        private:
            QStackedWidget *m_pages;
            int m_page;
            bool m_byKey;
        };
        auto *pages = new QStackedWidget(window.get());
        pages->setObjectName(QStringLiteral("Pages"));
        auto *strip = new QWidget(window.get());
        strip->setObjectName(QStringLiteral("Strip"));
        auto *row = new QHBoxLayout(strip);
        auto *group = new QButtonGroup(strip);
        for (int i = 0; i < 2; ++i) {
            auto *page = new QLabel(QStringLiteral("Page %1").arg(i), pages);
            page->setObjectName(QStringLiteral("Page%1").arg(i));
            pages->addWidget(page);
            auto *tile = new KeyedTile(QStringLiteral("Tile %1").arg(i), pages, i,
                                       fault == QLatin1String("tile toggle"), strip);
            tile->setObjectName(QStringLiteral("Tile%1").arg(i));
            tile->setChecked(i == 0);
            group->addButton(tile);
            row->addWidget(tile);
        }
        grid->addWidget(strip, 1, 0, 1, 3);
        grid->addWidget(pages, 2, 0, 1, 3);
    }
    return window;
}

// The shard of the gallery this run walks: every n-th entry from the i-th on (MV_WALK_SHARD=i/n).
bool inShard(int entry)
{
    const QStringList shard = qEnvironmentVariable("MV_WALK_SHARD").split(QLatin1Char('/'));
    if (shard.size() != 2 || shard.at(1).toInt() <= 0)
        return true;
    return entry % shard.at(1).toInt() == shard.at(0).toInt();
}

} // namespace

class TestReaderWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestReaderWalk(const AccessibilityBus &bus)
        : m_bus(bus)
    {
    }

private:
    const AccessibilityBus &m_bus;
    std::unique_ptr<ScreenReader> m_reader;
    std::unique_ptr<ReaderWalk> m_walk;

    // The windows of the gallery this run walks, a row each.
    static void addShardRows()
    {
        QTest::addColumn<int>("entry");
        const auto &entries = gallery::entries();
        for (int i = 0; i < int(entries.size()); ++i) {
            if (inShard(i))
                QTest::addRow("%s", qPrintable(entries[std::size_t(i)].name)) << i;
        }
    }

    // The walk's `check` of the gallery's window of the row finds nothing.
    void walkEntry(QStringList (ReaderWalk::*check)(const Build &))
    {
        QFETCH(int, entry);
        const gallery::Entry &shown = gallery::entries()[std::size_t(entry)];
        const QStringList problems = ((*m_walk).*check)([&shown] {
            resetAppForTesting();
            return gallery::buildShown(shown);
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // What the walk's `check` finds in the planted window of `fault`, against what it should.
    void findPlanted(QStringList (ReaderWalk::*check)(const Build &))
    {
        QFETCH(QString, fault);
        QFETCH(QString, found);
        m_walk = std::make_unique<ReaderWalk>(*m_reader);
        QStringList problems = ((*m_walk).*check)([fault] { return plantedWindow(fault); });
        // The planted windows speak English: in the German program only the row that plants an
        // English name looks for one.
        if (!found.contains(QLatin1String("(as read)")))
            problems.removeIf(
                [](const QString &p) { return p.contains(QLatin1String(" (as read)")); });
        const QString all = problems.join(QLatin1Char('\n'));
        if (found.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(all));
            return;
        }
        const bool told = std::any_of(problems.cbegin(), problems.cend(),
                                      [&found](const QString &p) { return p.startsWith(found); });
        QVERIFY2(told,
                 qPrintable(QStringLiteral("wanted: ") + found + QStringLiteral("\ngot:\n") + all));
    }

private slots:
    void initTestCase()
    {
        MV_REQUIRE_ACCESSIBILITY_BUS(m_bus);
        gallery::useUsersHome();
        QVERIFY2(gallery::useGalleryLanguage(),
                 "the program's catalogue of MV_GALLERY_LANGUAGE is built beside the program");
        // In the direction the gallery is checked in (MV_GALLERY_DIRECTION).
        gallery::useGalleryDirection();
        // As the program does.
        ui::installWhatEveryWindowShares();
        QAccessible::installFactory(&plantedPadInterface);
        m_reader = std::make_unique<ScreenReader>();
        QVERIFY(m_reader->ready());
        m_walk = std::make_unique<ReaderWalk>(*m_reader);
    }
    void cleanupTestCase()
    {
        m_walk.reset();
        m_reader.reset();
    }

    // In a window mirrored for a language written from right to left a caption stands right of
    // its field: each field of a row of two is read by its own caption, not by the caption of
    // the other that stands left of it.
    void mirroredFieldsAreReadByTheirOwnCaptions()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        window.setLayoutDirection(Qt::RightToLeft);
        auto *grid = new QGridLayout(&window);
        const QStringList captions {QStringLiteral("Cycles up:"), QStringLiteral("Cycles down:")};
        QList<QLineEdit *> fields;
        for (int i = 0; i < 2; ++i) {
            auto *caption = new QLabel(captions.at(i));
            caption->setObjectName(QStringLiteral("Caption%1").arg(i));
            auto *field = new QLineEdit;
            field->setObjectName(QStringLiteral("Field%1").arg(i));
            grid->addWidget(caption, 0, 2 * i);
            grid->addWidget(field, 0, 2 * i + 1);
            fields << field;
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 2; ++i) {
            const QString wanted = captions.at(i).chopped(1);
            QString heard;
            QVERIFY2(QTest::qWaitFor([&] {
                         heard = m_reader->read(fields.at(i)).name;
                         return heard.startsWith(wanted);
                     }),
                     qPrintable(QStringLiteral("Field%1 read as '%2', not by '%3'")
                                    .arg(i)
                                    .arg(heard, captions.at(i))));
        }
    }

    void plantedFaultsAreFound_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        QTest::newRow("nothing wrong") << "none"
                                       << "";
        QTest::newRow("a slider read as its position") << "slider reads its position"
                                                       << "Slider: value 2 of 0..6 beside '7'";
        QTest::newRow("a slider whose value line is a step behind")
            << "value line a step behind"
            << "Slider Home to 0: a reader speaks its value as '0' beside '2'";
        QTest::newRow("a busy bar and one not yet begun") << "progress bars"
                                                          << "";
        QTest::newRow("a field with no name") << "unnamed field"
                                              << "Field: a text with no name";
        QTest::newRow("a button read as a stored word") << "stored word"
                                                        << "Tile: read as the stored word 'uart'";
        QTest::newRow("a field named by another control's caption")
            << "another control's caption"
            << "Field: named 'IRQ:', the caption of Slider";
        QTest::newRow("two boxes read alike") << "read alike"
                                              << "Use0, Use1: read alike";
        QTest::newRow("two boxes told apart only by their descriptions")
            << "told apart by descriptions"
            << "Use0, Use1: read alike";
        QTest::newRow("a field named by the label its own row begins with")
            << "own row's caption"
            << "Field: named 'IRQ:', the caption of Slider";
        QTest::newRow("a field named by the check box before it")
            << "box before it"
            << "Field: named 'Or:', the caption of Box";
        QTest::newRow("a field whose caption is given to a hidden field")
            << "caption of a hidden field"
            << "Field: read by the caption 'Port:', with no labelled-by";
        QTest::newRow("a list beside its caption") << "list's caption"
                                                   << "";
        QTest::newRow("a field named by hand under its caption") << "caption above named by hand"
                                                                 << "";
        QTest::newRow("a field named by hand by a caption in another container")
            << "caption elsewhere named by hand"
            << "";
        QTest::newRow("a field the program names by a caption in another container")
            << "caption elsewhere"
            << "";
        QTest::newRow("a caption given to the field of another row")
            << "another row's label"
            << "Caption1: the label for Field2, though it captions Field1";
        QTest::newRow("a field labelled by another row's caption")
            << "another row's label"
            << "Field2: labelled by 'Port:', the caption of Field1";
        QTest::newRow("a field and a drop-down with their units after them") << "unit after"
                                                                             << "";
        QTest::newRow("a field described without its unit after it")
            << "unit after, own description"
            << "Field: the note 'MB' after it is not read with it";
        QTest::newRow("a drop-down, a number field and a slider switched off") << "controls off"
                                                                               << "";
        QTest::newRow("a pad switched off whose Press still works")
            << "pad off"
            << "Pad: off, yet its Press changes the window";
        QTest::newRow("a number field named in English")
            << "controls off"
            << (gallery::galleryTranslated()
                    ? QStringLiteral("Heads (as read): \"Heads\" shows the English word \"Heads\"")
                    : QString());
        QTest::newRow("a button and a field whose tips say their names") << "tip says the name"
                                                                         << "";
        QTest::newRow("a button described by its name") << "description says the name"
                                                        << "Twice: described by its name 'Display'";
        QTest::newRow("a tile read without its state") << "stateless tile"
                                                       << "Tile: stays down, yet is read as a";
        QTest::newRow("a field whose focus is told of another control")
            << "focus told elsewhere"
            << "Field: has the focus, told of OK";
        QTest::newRow("a nameless filler takes the focus") << "unnamed focus"
                                                           << "Filler: its focus is told of a";
        QTest::newRow("a cell's Toggle that leaves another row current")
            << "cell toggle"
            << "List: the Toggle of row 1 leaves row -1 current";
        QTest::newRow("a cell's Toggle that makes its row current") << "cell toggle ok"
                                                                    << "";
        QTest::newRow("a tile whose Toggle does less than Space")
            << "tile toggle"
            << "Tile1: its Toggle does otherwise than Space";
        QTest::newRow("a tile whose Toggle does as Space") << "tile toggle ok"
                                                           << "";
    }

    void plantedFaultsAreFound() { findPlanted(&ReaderWalk::problemsOf); }

    void plantedActionFaultsAreFound_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        QTest::newRow("nothing wrong") << "none"
                                       << "";
        QTest::newRow("an action that does nothing") << "pad does nothing"
                                                     << "push button 'Pad': its Press does nothing";
        QTest::newRow("an action that does something") << "pad works"
                                                       << "";
        QTest::newRow("the rows of a list that takes no clicks") << "disabled list"
                                                                 << "";
    }

    void plantedActionFaultsAreFound() { findPlanted(&ReaderWalk::actionsOf); }

    void everyWindowAsAReaderHearsIt_data() { addShardRows(); }

    void everyWindowAsAReaderHearsIt() { walkEntry(&ReaderWalk::problemsOf); }

    // What a reader sets in the fields, number fields and sliders of every window: in English
    // only, the words of the window do not matter to it.
    void everyFieldTakesWhatAReaderSets_data() { addShardRows(); }

    void everyFieldTakesWhatAReaderSets()
    {
        if (gallery::galleryTranslated())
            QSKIP("the fields are set alike in every language");
        walkEntry(&ReaderWalk::fieldsOf);
    }

    // What a reader's or a switch's actions do in every window: in English only, as the fields.
    void everyActionDoesAsTheClickDoes_data() { addShardRows(); }

    void everyActionDoesAsTheClickDoes()
    {
        if (gallery::galleryTranslated())
            QSKIP("the actions do alike in every language");
        walkEntry(&ReaderWalk::actionsOf);
    }
};

int main(int argc, char **argv)
{
    AccessibilityBus bus;
    TestReaderWalk test(bus);
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_readerwalk.moc"
