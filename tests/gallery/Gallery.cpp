#include "gallery/Gallery.h"
#include "gallery/CutChecks.h"
#include "gallery/LooksChecks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSizeGrip>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QWidget>
#include <QWizard>

#include "common/OffscreenScreen.h"
#include "common/TestPalette.h"
#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextSizes.h"
#include "core/Translations.h"
#include "emulator/ConsoleWindow.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "ui/ControlFit.h"
#include "ui/CutOffToolTipDelegate.h"
#include "ui/DosTextFont.h"
#include "ui/GamePage.h"
#include "ui/ListHeaders.h"
#include "ui/ListToolTips.h"
#include "ui/MachineTile.h"
#include "ui/TextSizeControl.h"
#include "ui/TileButton.h"
#include "ui/TileStrip.h"
#include "ui/WindowFit.h"
#include "ui/WrappedRows.h"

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
    // A caption that ends in "…" or ":" keeps it at its end: letters after an ellipsis read as a
    // caption cut in its middle.
    qsizetype end = text.size();
    for (const QString &closing :
         {QStringLiteral("\u2026"), QStringLiteral("..."), QStringLiteral(":")}) {
        if (text.size() > closing.size() && text.endsWith(closing)) {
            end = text.size() - closing.size();
            break;
        }
    }
    // A sentence grows by words, as a translation does: a paragraph's added letters made into one
    // word would be a word no language has, wider than any screen. A short caption, or a text
    // without a space (a path), grows as one word.
    const bool words = text.contains(QLatin1Char(' ')) && extra > kLongestAddedWord;
    QString added;
    for (int i = 0, letter = 0; i < extra; ++i) {
        if (words && i % (kLongestAddedWord + 1) == 0)
            added += QLatin1Char(' ');
        else
            added += letters.at(letter++ % letters.size());
    }
    return text.left(end) + added + text.mid(end);
}

QSize screenSize()
{
    return mvtest::screenSizeFrom(qgetenv("MV_GALLERY_SCREEN"), kLaptopScreen);
}

bool useGalleryScreen(const QString &folder)
{
    return mvtest::useOffscreenScreen(screenSize(), folder);
}

} // namespace gallery

namespace gallery {

void giveScreensAPanel()
{
    for (QScreen *screen : QGuiApplication::screens()) {
        // The platform tells its screens in device pixels, placed where they lie and sized in
        // their own pixels; the panel is as high in logical pixels at every display scale.
        const qreal ratio = screen->devicePixelRatio();
        const QRect whole = screen->geometry();
        const QRect native(whole.topLeft(), (QSizeF(whole.size()) * ratio).toSize());
        const int panel = qRound(kPanelHeight * ratio);
        mvtest::changeScreenGeometry(screen, native, native.adjusted(0, panel, 0, 0));
    }
}

QRect desktopFrame(const QWidget *window)
{
    QRect frame = window->frameGeometry();
    const Qt::WindowType type = window->windowType();
    const bool titled = (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
        && !window->windowFlags().testFlag(Qt::FramelessWindowHint);
    if (titled && window->geometry().top() - frame.top() < kTitleBarHeight)
        frame.setTop(window->geometry().top() - kTitleBarHeight);
    return frame;
}

void useUsersHome()
{
    const QString home = QDir::homePath() + QStringLiteral("/home/alexandra.montgomery-whitfield");
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
}

QString gamesFolder()
{
    const QString folder
        = QDir::homePath() + QStringLiteral("/Documents/DOS Games/Sierra On-Line/Adventures");
    QDir().mkpath(folder);
    return folder;
}

bool galleryTranslated()
{
    return !qEnvironmentVariableIsEmpty("MV_GALLERY_LANGUAGE");
}

bool longTextsDrawn()
{
    return !galleryTranslated() && qgetenv("MV_GALLERY_TEXTS") != "own";
}

void useGalleryPalette()
{
    if (qgetenv("MV_GALLERY_PALETTE") == "dark")
        QApplication::setPalette(mvtest::darkDesktopPalette());
}

void useGalleryDirection()
{
    if (qgetenv("MV_GALLERY_DIRECTION") == "rtl")
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

bool useGalleryLanguage()
{
    if (!galleryTranslated())
        return true;
    const QLocale language(qEnvironmentVariable("MV_GALLERY_LANGUAGE"));
    // The catalogue the program ships, not the small one of the translation tests beside the
    // test programs.
    const QTranslator *program
        = core::installTranslation(language, {QStringLiteral(MV_PROGRAM_CATALOGUES)});
    core::installQtTranslation(program, language);
    // Numbers in the language's forms, as the program shows them on such a system.
    QLocale::setDefault(core::textsLocale(program, language));
    return program != nullptr;
}

void setFontSize(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    QApplication::setFont(font);
}

namespace {
constexpr char kPlacedBeforeShowing[] = "mvGalleryPlacedBeforeShowing";
} // namespace

std::unique_ptr<QWidget> buildShown(const Entry &entry)
{
    std::unique_ptr<QWidget> window = entry.build();
    // A wizard built on a later page opens on its first and is taken there by Next, as a user
    // reaches it: a page that comes with Next is not shown as a window's first.
    auto *wizard = qobject_cast<QWizard *>(window.get());
    const QList<int> route = wizard ? wizard->visitedIds() : QList<int>();
    if (wizard) {
        while (wizard->currentId() != wizard->startId() && wizard->visitedIds().size() > 1)
            wizard->back();
    }
    window->setProperty(kPlacedBeforeShowing, window->testAttribute(Qt::WA_Moved));
    window->show();
    if (QLayout *layout = window->layout())
        layout->activate();
    (void)QTest::qWaitForWindowExposed(window.get());
    QCoreApplication::processEvents();
    for (qsizetype step = 1; wizard && step < route.size(); ++step) {
        QAbstractButton *next = wizard->button(QWizard::NextButton);
        if (!next->isEnabled())
            break;
        next->click();
        QCoreApplication::processEvents();
    }
    return inPageAreaWhereTooTall(std::move(window));
}

namespace {

// Reads the window's picture from the screen once its first drawing has gone out, before any
// event queued while it was drawn.
class FirstDrawing : public QObject
{
public:
    explicit FirstDrawing(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~FirstDrawing() override { qApp->removeEventFilter(this); }

    QImage picture;

    static QImage windowPicture(QWidget *window)
    {
        QScreen *screen = window->screen();
        return screen ? screen->grabWindow(window->winId()).toImage() : QImage();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_window && !m_drawn
            && m_window->isVisible()) {
            m_drawn = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        picture = windowPicture(m_window);
        return true;
    }

private:
    QWidget *m_window;
    bool m_drawn = false;
};

} // namespace

FirstFrames firstAndSettledFrames(const Entry &entry)
{
    std::unique_ptr<QWidget> window = entry.build();
    // An entry shown in its state is shown again, as a window reopened.
    if (window->isVisible()) {
        window->hide();
        QCoreApplication::processEvents();
    }
    FirstFrames frames;
    {
        FirstDrawing drawing(window.get());
        window->show();
        if (!QTest::qWaitFor([&drawing] { return !drawing.picture.isNull(); }))
            return frames;
        frames.first = drawing.picture;
    }
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window->repaint();
    frames.settled = FirstDrawing::windowPicture(window.get());
    // A busy bar and a wait wheel move as they should, the wheel a step every tenth of a second,
    // which a loaded machine may take between the two pictures: what they cover is left out of
    // both.
    QList<const QWidget *> moving;
    for (const QProgressBar *bar : window->findChildren<QProgressBar *>()) {
        if (bar->isVisible() && bar->minimum() == bar->maximum())
            moving.append(bar);
    }
    for (const auto *wheel : window->findChildren<emulator::ProgressWheelWidget *>()) {
        if (wheel->isVisible())
            moving.append(wheel);
    }
    const qreal ratio = frames.first.devicePixelRatio();
    for (const QWidget *part : std::as_const(moving)) {
        const QRectF covered(QPointF(part->mapTo(window.get(), QPoint(0, 0))) * ratio,
                             QSizeF(part->size()) * ratio);
        for (QImage *picture : {&frames.first, &frames.settled}) {
            // In the picture's own pixels.
            picture->setDevicePixelRatio(1);
            QPainter(picture).fillRect(covered, Qt::black);
            picture->setDevicePixelRatio(ratio);
        }
    }
    return frames;
}

// The margin the main window's page area keeps at its foot where it cuts a page.
constexpr int kPageEndMargin = 6;

std::unique_ptr<QWidget> inPageAreaWhereTooTall(std::unique_ptr<QWidget> window)
{
    auto *page = qobject_cast<ui::GamePage *>(window.get());
    const QScreen *screen = window->screen();
    if (!page || !screen)
        return window;
    const QRect room = screen->availableGeometry();
    const int needed = page->hasHeightForWidth() ? page->heightForWidth(page->width())
                                                 : page->minimumSizeHint().height();
    const int frame = desktopFrame(page).height() - page->height();
    if (qMax(needed, page->height()) + frame <= room.height())
        return window;
    // In the program a page stands in the main window's page area, a frameless scroll area
    // where it scrolls on a screen too short for it; drawn as a window of its own it would be
    // squeezed to the screen instead.
    // Its area keeps a margin of a page at its foot, where it cuts the page.
    class PageArea : public QScrollArea
    {
    public:
        PageArea() { setViewportMargins(0, 0, 0, kPageEndMargin); }
    };
    const QSize size = page->size();
    page->hide();
    auto area = std::make_unique<PageArea>();
    area->setObjectName(page->objectName() + QStringLiteral("Area"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(window.release());
    page->show();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area.get());
    area->resize(size.width() + bar, room.height() - frame);
    area->show();
    (void)QTest::qWaitForWindowExposed(area.get());
    QCoreApplication::processEvents();
    return area;
}

namespace {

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

// The narrowest column a wrapped paragraph may be given, in characters.
constexpr int kLeastParagraphCharacters = 20;

// A label that cannot show all of its text: a wrapping label shorter than its text needs at its
// width, any other label narrower or shorter than its text.
QString labelProblem(const QLabel *label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    if (label->wordWrap()) {
        // A paragraph squeezed into a narrow column reads a word or two a line.
        const QFontMetrics metrics = label->fontMetrics();
        const QString plain = Qt::mightBeRichText(label->text())
            ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
            : label->text();
        const int column = kLeastParagraphCharacters * metrics.averageCharWidth();
        const int room
            = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        if (room < column && metrics.horizontalAdvance(plain) > room)
            return QStringLiteral("its text is squeezed into %1 px, less than the %2 px of %3 "
                                  "characters")
                .arg(room)
                .arg(column)
                .arg(kLeastParagraphCharacters);
        return wrappedHeightProblem(label, QStringLiteral("text"));
    }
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
    // A tile of a strip short of room draws its caption smaller (captionProblem checks it whole),
    // or is as wide as its own caption rather than the widest.
    const bool tile = qobject_cast<const ui::TileButton *>(button)
        || qobject_cast<const ui::MachineTile *>(button);
    const QSize needed = tile ? button->minimumSizeHint() : button->sizeHint();
    if (!button->text().isEmpty() && needed.width() > button->width())
        return QStringLiteral("%1 px wide, narrower than the %2 px of its caption")
            .arg(button->width())
            .arg(needed.width());
    return {};
}

// The longest row, in characters, that a list must show whole rather than elide.
constexpr int kWholeRowCharacters = 24;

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

// The options a view lays its rows out by, as its delegate is asked for a row's size.
QStyleOptionViewItem rowOption(const QAbstractItemView *view)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
    return option;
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
    const QStyleOptionViewItem option = rowOption(view);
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
            const Qt::TextElideMode elide
                = view->textElideMode() == Qt::ElideNone ? Qt::ElideRight : view->textElideMode();
            const QString shown
                = item.fontMetrics.elidedText(text, elide, room).remove(QChar(0x2026)).trimmed();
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
            // A list elides only what it must: a short row, a file name or a line of a few
            // words, shows whole, its list or column as wide as that ("K…O" for "KEEN.ICO").
            // A list made to give way to its neighbours elides any row, each with its tool tip
            // (the games list keeps its own least width of a title, see gamesListProblems).
            if (text.size() <= kWholeRowCharacters && !ui::rowsElideWithToolTips(view)) {
                rows << QStringLiteral("row %1 \"%2\" needs %3 px, is cut at %4 px, though a row "
                                       "this short shows whole")
                            .arg(row)
                            .arg(text)
                            .arg(needed.width())
                            .arg(width);
                continue;
            }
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

// The path of object names from the window down to `control`.
QString pathOf(const QWidget *control)
{
    QStringList names;
    for (const QWidget *widget = control; widget; widget = widget->parentWidget()) {
        if (!widget->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(describe(widget));
        if (widget->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

// Whether at least a third of `button` shows the highlight colour of the window around it, or the
// style's shading of it (a gradient: the same hue, clearly coloured).
bool drawnInHighlight(QAbstractButton *button)
{
    const QWidget *around = button->parentWidget() ? button->parentWidget() : button;
    const QPalette::ColorGroup group = button->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor highlight = around->palette().color(group, QPalette::Highlight);
    const QImage image = button->grab().toImage();
    qint64 near = 0;
    qint64 all = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            ++all;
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
    return near * 3 >= all;
}

// Whether a checkable push button stands in a row of checkable push buttons (two or more side by
// side in one parent), which the user reads as a choice of one of them.
bool inRowOfChoices(const QAbstractButton *button)
{
    if (!qobject_cast<const QPushButton *>(button) || !button->parentWidget())
        return false;
    int row = 0;
    for (const QObject *child : button->parentWidget()->children()) {
        const auto *other = qobject_cast<const QPushButton *>(child);
        if (other && other->isCheckable() && other->isVisible()
            && qAbs(other->geometry().center().y() - button->geometry().center().y()) <= 4)
            ++row;
    }
    return row >= 2;
}

// The chosen button of every row that chooses one of many (a segmented control, an exclusive
// group of push or tool buttons, buttons that exclude each other, a row of checkable push
// buttons) stands out in the highlight colour, as a chosen tile does, in a light and a dark
// palette alike: the style's pressed look is a shade of grey that vanishes in a dark palette.
// Toolbar items that choose a page are the style's own tabs.
QStringList oneOfManyProblems(QWidget *window)
{
    QList<QAbstractButton *> chosen;
    const auto consider = [&chosen](QAbstractButton *button) {
        if (button && !chosen.contains(button)
            && (qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button))
            && !qobject_cast<QToolBar *>(button->parentWidget()))
            chosen << button;
    };
    for (QButtonGroup *group : window->findChildren<QButtonGroup *>()) {
        if (group->exclusive())
            consider(group->checkedButton());
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isCheckable() && button->isChecked()
            && (button->autoExclusive() || inRowOfChoices(button)))
            consider(button);
    }
    QStringList problems;
    for (QAbstractButton *button : chosen) {
        // A row that cannot be changed where it stands takes the style's disabled look.
        if (!button->isVisible() || !button->isEnabled() || button->width() < 4
            || button->height() < 4)
            continue;
        if (!drawnInHighlight(button))
            problems << pathOf(button)
                    + QStringLiteral(": the chosen button %1 is not drawn in the highlight colour")
                          .arg(button->objectName());
    }
    return problems;
}

// The controls that stand in one row with `field`: beside it in its box, or in the rows of its
// grid that it spans.
QList<QWidget *> rowOf(QWidget *field)
{
    QList<QWidget *> row;
    QWidget *parent = field->parentWidget();
    QLayout *holder = parent ? layoutHolding(parent->layout(), field) : nullptr;
    if (!holder)
        return row;
    auto *grid = qobject_cast<QGridLayout *>(holder);
    int top = 0;
    int bottom = 0;
    if (grid) {
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(grid->indexOf(field), &top, &column, &rows, &columns);
        bottom = top + rows - 1;
    } else if (const auto *box = qobject_cast<QBoxLayout *>(holder); !box
               || (box->direction() != QBoxLayout::LeftToRight
                   && box->direction() != QBoxLayout::RightToLeft)) {
        return row;
    }
    const std::function<void(QLayoutItem *)> collect = [&](QLayoutItem *item) {
        if (QWidget *widget = item->widget()) {
            if (widget != field)
                row << widget;
        } else if (QLayout *inner = item->layout()) {
            for (int i = 0; i < inner->count(); ++i)
                collect(inner->itemAt(i));
        }
    };
    for (int i = 0; i < holder->count(); ++i) {
        if (grid) {
            int itemTop = 0;
            int column = 0;
            int rows = 0;
            int columns = 0;
            grid->getItemPosition(i, &itemTop, &column, &rows, &columns);
            if (itemTop > bottom || itemTop + rows - 1 < top)
                continue;
        }
        collect(holder->itemAt(i));
    }
    return row;
}

// A path field and the choice that governs it tell the same: the field takes input exactly
// while its caption (its label, its buddy), its Browse button and the check box or radio button
// of its row are offered. A field enabled beside a disabled Browse or caption looks editable
// while its setting is off; a disabled field beside an offered, chosen choice hides the path
// the choice is about. (An eject button follows whether the field holds a path, not its choice.)
QStringList pathChoiceProblems(QWidget *window)
{
    QStringList problems;
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (!field->isVisible() || qobject_cast<QComboBox *>(field->parentWidget())
            || qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
            continue;
        QList<QWidget *> choices;
        bool browse = false;
        for (QWidget *peer : rowOf(field)) {
            if (!peer->isVisible())
                continue;
            if (const auto *button = qobject_cast<QPushButton *>(peer)) {
                if (button->text() == core::BrowseText()) {
                    browse = true;
                    choices << peer;
                }
            } else if (qobject_cast<QCheckBox *>(peer) || qobject_cast<QRadioButton *>(peer)
                       || (qobject_cast<QLabel *>(peer)
                           && !static_cast<QLabel *>(peer)->text().isEmpty()
                           && peer->geometry().right() <= field->geometry().left())) {
                choices << peer;
            }
        }
        for (QLabel *label : labels) {
            if (label->buddy() == field && label->isVisible() && !choices.contains(label))
                choices << label;
        }
        // A path field has its Browse button or shows a path.
        const QString shown = field->text().isEmpty() ? field->placeholderText() : field->text();
        if (choices.isEmpty()
            || (!browse && !shown.startsWith(QLatin1Char('/'))
                && !shown.startsWith(QLatin1Char('~'))))
            continue;
        const auto on = [](QWidget *choice) {
            const auto *button = qobject_cast<QAbstractButton *>(choice);
            return choice->isEnabled()
                && (!button || qobject_cast<const QPushButton *>(button) || button->isChecked());
        };
        if (field->isEnabled()) {
            for (QWidget *choice : choices) {
                if (!choice->isEnabled())
                    problems << pathOf(field)
                            + QStringLiteral(": the path field is enabled while %1 of its row is "
                                             "disabled")
                                  .arg(describe(choice));
            }
        } else if (std::all_of(choices.begin(), choices.end(), on)) {
            QStringList names;
            for (QWidget *choice : choices)
                names << describe(choice);
            problems << pathOf(field)
                    + QStringLiteral(": the path field is disabled while its row's %1 is offered")
                          .arg(names.join(QStringLiteral(", ")));
        }
    }
    return problems;
}

// A caption that its button cannot show whole: a tile's caption, wrapped under its picture,
// taller than the room under the picture or with a word wider than the tile; a tool button's
// caption beside or under its icon larger than the button; a push button's caption with more
// lines than its height, or on more than one line at all.
QString captionProblem(const QAbstractButton *button)
{
    // A push button says what it does in one line: a caption broken over two or three reads as
    // a paragraph, and a caption drawn by a wrapping label inside the button is no other.
    if (qobject_cast<const QPushButton *>(button)) {
        const auto lines = [](const QLabel *label) {
            const int line = qMax(1, label->fontMetrics().lineSpacing());
            return (label->heightForWidth(label->width()) + line / 2) / line;
        };
        int most = int(button->text().count(QLatin1Char('\n'))) + 1;
        for (const QLabel *label : button->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->isVisible() && label->wordWrap() && !label->text().isEmpty())
                most = qMax(most, lines(label));
        }
        if (most > 1)
            return QStringLiteral("its caption takes %1 lines: a push button's caption stands "
                                  "on one line")
                .arg(most);
    }
    const QString text = button->text();
    if (text.isEmpty() || button->hasHeightForWidth())
        return {};
    const QFontMetrics metrics = button->fontMetrics();
    const QSize size = button->size();
    if (const auto *tile = qobject_cast<const ui::TileButton *>(button)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int width = size.width() - 2 * margin;
        int widestWord = 0;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widestWord = qMax(widestWord, metrics.horizontalAdvance(word));
        // A tile of a strip draws its caption on one line, any other wraps it between words.
        if (tile->singleLineCaptionForTesting())
            widestWord = QFontMetrics(tile->captionFont()).horizontalAdvance(text);
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 1 << 16),
                                                   Qt::AlignHCenter | Qt::TextWordWrap, text);
        const int lines = tile->singleLineCaptionForTesting()
            ? 1
            : qMax(1,
                   (wrapped.height() + metrics.lineSpacing() / 2) / qMax(1, metrics.lineSpacing()));
        // A tile keeps the room of its picture also where it shows none.
        const int room = size.height() - 2 * margin - button->iconSize().height() - 2;
        const int fit = (room + 1) / qMax(1, metrics.height());
        if (widestWord > width || lines > fit)
            return QStringLiteral("its caption \"%1\" takes %2 lines of %3 px under its picture, "
                                  "the tile has room for %4 lines of %5 px")
                .arg(text)
                .arg(lines)
                .arg(qMax(widestWord, qMin(wrapped.width(), width)))
                .arg(fit)
                .arg(width);
        return {};
    }
    const QSize caption = metrics.size(Qt::TextShowMnemonic, text);
    if (const auto *tool = qobject_cast<const QToolButton *>(button)) {
        Qt::ToolButtonStyle style = tool->toolButtonStyle();
        if (style == Qt::ToolButtonFollowStyle)
            style = Qt::ToolButtonStyle(
                tool->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, tool));
        if (style == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return {};
        const QSize icon = style == Qt::ToolButtonTextOnly || tool->icon().isNull()
            ? QSize(0, 0)
            : tool->iconSize();
        QSize needed = caption;
        if (style == Qt::ToolButtonTextUnderIcon && !icon.isEmpty())
            needed = {qMax(icon.width(), caption.width()), icon.height() + caption.height()};
        else if (style == Qt::ToolButtonTextBesideIcon && !icon.isEmpty())
            needed = {icon.width() + caption.width(), qMax(icon.height(), caption.height())};
        // The frame of a tool button takes a pixel or two on each side.
        if (needed.width() > size.width() - 2 || needed.height() > size.height() - 2)
            return QStringLiteral("its caption \"%1\" needs %2x%3, the tool button is %4x%5")
                .arg(text)
                .arg(needed.width())
                .arg(needed.height())
                .arg(size.width())
                .arg(size.height());
        return {};
    }
    if (caption.height() > size.height() - 2)
        return QStringLiteral("its caption \"%1\" is %2 px high, the button %3")
            .arg(text)
            .arg(caption.height())
            .arg(size.height());
    return {};
}

// The chosen row of a list shows whole in its viewport: a list that changed its text size or its
// size scrolls to keep it in view.
QString currentRowProblem(const QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || !view->selectionModel()
        || !view->selectionModel()->isSelected(current))
        return {};
    const QRect row = view->visualRect(current);
    if (row.isEmpty())
        return {};
    const QRect room = view->viewport()->rect();
    const bool whole = row.top() >= room.top() && row.bottom() <= room.bottom();
    // A row of many lines taller than its list shows as much of itself as it can; a list too
    // low for one line of its text shows no row at all.
    const bool manyLines = row.height() >= 2 * view->fontMetrics().lineSpacing();
    const bool asMuchAsItCan = manyLines && row.height() >= room.height() && row.top() <= room.top()
        && row.bottom() >= room.bottom();
    if (whole || asMuchAsItCan)
        return {};
    const QString text = current.data(Qt::DisplayRole).toString();
    if (row.bottom() < room.top() || row.top() > room.bottom())
        return QStringLiteral("its chosen row %1 \"%2\" is out of sight, at %3 of its %4 px")
            .arg(current.row())
            .arg(text)
            .arg(row.top())
            .arg(room.height());
    return QStringLiteral("its chosen row %1 \"%2\" shows only in part, at %3..%4 of its %5 px")
        .arg(current.row())
        .arg(text)
        .arg(row.top())
        .arg(row.bottom())
        .arg(room.height());
}

// Column headers that cannot show their caption: cut with no "…" (a header that does not elide,
// or one cut by the edge of its list), or shortened with no tool tip to read it whole.
QStringList headerProblems(const QAbstractItemView *view)
{
    QHeaderView *header = ui::columnsHeaderOf(view);
    QStringList problems;
    if (!header || !header->isVisible() || !header->model())
        return problems;
    const bool scrolls = view->horizontalScrollBar()->isVisible();
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
            continue;
        const QString text
            = header->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int needed = sectionNeeds(header, logical);
        const int size = header->sectionSize(logical);
        int shown = size;
        if (!scrolls)
            shown = qMin(shown,
                         header->viewport()->width() - header->sectionViewportPosition(logical));
        if (needed <= shown)
            continue;
        // A section draws its caption inside its margins: an edge that cuts only the margin
        // leaves the caption and its "…" whole.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        if (header->textElideMode() == Qt::ElideNone || shown < size - margin)
            problems << QStringLiteral("its header \"%1\" needs %2 px, is cut at %3 px with no "
                                       "\u2026")
                            .arg(text)
                            .arg(needed)
                            .arg(shown);
        else if (header->model()
                     ->headerData(logical, Qt::Horizontal, Qt::ToolTipRole)
                     .toString()
                     .isEmpty())
            problems << QStringLiteral("its header \"%1\" needs %2 px, is shortened to %3 px "
                                       "with no tool tip to read it whole")
                            .arg(text)
                            .arg(needed)
                            .arg(shown);
    }
    return problems;
}

// The longest value, in characters, that a field must show whole; a longer text shows its start.
constexpr int kWholeValueCharacters = 12;

// A field shows its value whole, or a long text its start, where a user reads which folder or
// name it is: a long text set into a field leaves it scrolled to its end, and a short value in a
// field narrower than it shows its end only ("2ab" for "12ab").
QString fieldProblem(const QLineEdit *field)
{
    // The user in the field moves through it as they like.
    const QString text = field->displayText();
    if (text.isEmpty() || field->hasFocus() || field->echoMode() != QLineEdit::Normal)
        return {};
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame()
        ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
        : 0;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
    const QFontMetrics metrics = field->fontMetrics();
    // The field draws its text 2 px inside its contents on each side.
    if (metrics.horizontalAdvance(text) <= contents.width() - 4)
        return {};
    if (text.size() <= kWholeValueCharacters)
        return QStringLiteral("its value \"%1\" needs %2 px, the field shows %3 px of it")
            .arg(text)
            .arg(metrics.horizontalAdvance(text))
            .arg(contents.width() - 4);
    if ((field->alignment() & Qt::AlignHorizontal_Mask) & (Qt::AlignRight | Qt::AlignHCenter))
        return {};
    // A path is read by the folder it ends in (see hiddenFolderNameProblems).
    if (text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('~')))
        return {};
    // A field scrolls to its cursor as it paints: what it shows is what it last painted.
    (void)const_cast<QLineEdit *>(field)->grab();
    // The field draws its cursor 5 px left of its position and its text 2 px inside its
    // contents, less what it scrolled.
    const int unscrolled
        = contents.left() + 2 + metrics.horizontalAdvance(text.left(field->cursorPosition())) - 5;
    // A field tells where it draws its cursor only to its subclasses.
    struct FieldAccess : QLineEdit
    {
        using QLineEdit::cursorRect;
    };
    const int scrolled = unscrolled - (field->*(&FieldAccess::cursorRect))().left();
    if (scrolled <= 2)
        return {};
    return QStringLiteral("its text \"%1\" is scrolled by %2 px: its start is hidden")
        .arg(text)
        .arg(scrolled);
}

// Items of a menu that run past its edge or are wider than their place in it.
QStringList menuItemProblems(QMenu *menu)
{
    // QMenu describes an item to its style only to its subclasses.
    struct MenuAccess : QMenu
    {
        using QMenu::initStyleOption;
    };
    QStringList problems;
    for (QAction *action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect place = menu->actionGeometry(action);
        if (place.isEmpty())
            continue;
        QStyleOptionMenuItem option;
        (menu->*(&MenuAccess::initStyleOption))(&option, action);
        QString label = option.text;
        if (const int tab = label.indexOf(QLatin1Char('\t')); tab >= 0)
            label.truncate(tab);
        const QSize content
            = QFontMetrics(option.font)
                  .boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, label)
                  .size();
        const QSize needed
            = menu->style()->sizeFromContents(QStyle::CT_MenuItem, &option, content, menu);
        const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
        if (!menu->rect().contains(place))
            problems << QStringLiteral("%1: its item %2 runs past the menu's edge, at %3..%4 of "
                                       "its %5 px")
                            .arg(menu->objectName(), name)
                            .arg(place.left())
                            .arg(place.right())
                            .arg(menu->width());
        else if (needed.width() > place.width())
            problems << QStringLiteral("%1: its item %2 needs %3 px, it has %4")
                            .arg(menu->objectName(), name)
                            .arg(needed.width())
                            .arg(place.width());
    }
    return problems;
}

// The smallest room the games list leaves a title: twenty characters of its text size.
constexpr int kTitleCharacters = 20;

// The games list shows at least twenty characters of a title, whatever the text size: the lists
// beside it give way first.
QStringList gamesListProblems(const QWidget *window)
{
    QStringList problems;
    const auto *games = window->findChild<const QTableView *>(QStringLiteral("GametitleLb"));
    if (!games || !games->isVisible() || !games->model())
        return problems;
    const QHeaderView *columns = games->horizontalHeader();
    int widest = 0;
    for (int logical = 0; logical < columns->count(); ++logical) {
        if (columns->isSectionHidden(logical))
            continue;
        const int start = qMax(0, columns->sectionViewportPosition(logical));
        const int end
            = qMin(games->viewport()->width(),
                   columns->sectionViewportPosition(logical) + columns->sectionSize(logical));
        widest = qMax(widest, end - start);
    }
    const QFontMetrics metrics(games->font());
    // Twenty characters of a title, or the widest title where all are shorter (ten characters
    // at the least), each in the font its row is drawn in (italics for an entry that lacks its
    // program); a cell keeps a few pixels of its width as margins around its text.
    int titles = 0;
    for (int row = 0; row < qMin(games->model()->rowCount(), 500); ++row) {
        for (int column = 0; column < games->model()->columnCount(); ++column) {
            const QModelIndex index = games->model()->index(row, column);
            const QVariant own = index.data(Qt::FontRole);
            const QFont font
                = own.isValid() ? own.value<QFont>().resolve(games->font()) : games->font();
            titles = qMax(titles, QFontMetrics(font).horizontalAdvance(index.data().toString()));
        }
    }
    const int needed = qBound(10 * metrics.averageCharWidth(), titles,
                              kTitleCharacters * metrics.averageCharWidth())
        + 8;
    if (widest < needed)
        problems << QStringLiteral("%1: its widest column shows %2 px, less than the %3 px of %4 "
                                   "characters of a title at %5 pt")
                        .arg(pathOf(games))
                        .arg(widest)
                        .arg(needed)
                        .arg(kTitleCharacters)
                        .arg(games->font().pointSize());
    return problems;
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

// The lines of a text area's text as it wraps them.
int shownLines(const QPlainTextEdit *text)
{
    int lines = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        lines += layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
    }
    return lines;
}

// Widgets whose children are their own parts (the scroll bars of a text area, the field of a
// number box) rather than controls of the window.
bool holdsControls(const QWidget *widget)
{
    if (qobject_cast<const QScrollArea *>(widget) || qobject_cast<const QStackedWidget *>(widget)
        || qobject_cast<const QTabWidget *>(widget) || qobject_cast<const QSplitter *>(widget)
        || qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QDialogButtonBox *>(widget)
        || qobject_cast<const ui::TileStrip *>(widget))
        return true;
    if (qobject_cast<const QAbstractScrollArea *>(widget))
        return false;
    const QMetaObject *meta = widget->metaObject();
    return widget->layout() || meta == &QWidget::staticMetaObject
        || meta == &QFrame::staticMetaObject;
}

// Whether `button` does something rather than hold a value: a push or tool button that is not
// checkable (Browse, Open, a refresh arrow).
bool isAction(const QWidget *button)
{
    const auto *action = qobject_cast<const QAbstractButton *>(button);
    return action && !action->isCheckable() && !qobject_cast<const ui::TileButton *>(action)
        && (qobject_cast<const QPushButton *>(action) || qobject_cast<const QToolButton *>(action));
}

bool isPlainValueControl(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget) || isAction(widget))
        return false;
    // A tile is one of the choices of its row.
    return qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const ui::MachineTile *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget)
        || (qobject_cast<const QAbstractItemView *>(widget)
            && !qobject_cast<const QHeaderView *>(widget));
}

// Whether `widget` holds a value the user sets: a check box or radio button, a chosen button, a
// slider, a number box, a drop-down, a field, a list; or a small compound of such controls and
// the arrows that step them with nothing else in it (a pair of arrows, a row of segments, a strip
// of tiles). Push buttons that act (Browse, Open) hold none.
bool isValueControl(const QWidget *widget)
{
    if (isPlainValueControl(widget))
        return true;
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QScrollBar *>(widget)
        || qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QTabWidget *>(widget)
        || qobject_cast<const QStackedWidget *>(widget)
        || qobject_cast<const QDialogButtonBox *>(widget) || qobject_cast<const QSplitter *>(widget)
        || qobject_cast<const QAbstractScrollArea *>(widget))
        return false;
    const QList<QWidget *> parts = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    const bool steppers = std::all_of(parts.begin(), parts.end(), [](const QWidget *part) {
        return isPlainValueControl(part) || qobject_cast<const QToolButton *>(part);
    });
    return !parts.isEmpty() && steppers;
}

// Whether a value control is offered: a compound is while any of its parts is.
bool controlEnabled(const QWidget *control)
{
    if (!control->isEnabled())
        return false;
    if (isPlainValueControl(control))
        return true;
    const QList<QWidget *> parts = control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(parts.begin(), parts.end(),
                       [](const QWidget *part) { return part->isEnabled(); });
}

// Whether `widget` is a line that parts the rows above it from those below.
bool isSeparator(const QWidget *widget)
{
    const auto *line = qobject_cast<const QFrame *>(widget);
    return line && !qobject_cast<const QLabel *>(widget)
        && (line->frameShape() == QFrame::HLine || line->frameShape() == QFrame::VLine);
}

// What one row of a layout holds, as a user reads it: its controls, its texts (captions, values,
// headings), and whether something else stands in it (a group, a column of rows) that makes it
// no simple row.
struct ReadRow
{
    QList<QWidget *> controls;
    QList<QLabel *> texts;
    bool other = false;
};

void readInto(QLayoutItem *item, ReadRow &row)
{
    if (QWidget *widget = item->widget()) {
        if (!widget->isVisible())
            return;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().isEmpty())
                row.texts << label;
        } else if (isValueControl(widget)) {
            row.controls << widget;
        } else if (isSeparator(widget)
                   || (!isAction(widget) && holdsControls(widget)
                       && !widget->findChildren<QWidget *>().isEmpty())) {
            row.other = true;
        }
    } else if (QLayout *inner = item->layout()) {
        const auto *box = qobject_cast<const QBoxLayout *>(inner);
        // A row within the row stays one row; a column or a grid of rows does not.
        if (!box
            || (box->direction() != QBoxLayout::LeftToRight
                && box->direction() != QBoxLayout::RightToLeft)) {
            row.other = true;
            return;
        }
        for (int i = 0; i < inner->count(); ++i)
            readInto(inner->itemAt(i), row);
    }
}

// The rows of `layout`, from the top: a grid's and a form's rows, a column's items, a row's one.
QList<ReadRow> readRows(QLayout *layout)
{
    std::map<int, ReadRow> rows;
    for (int i = 0; i < layout->count(); ++i) {
        int at = 0;
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int column = 0;
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(i, &at, &column, &rowSpan, &columnSpan);
        } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            QFormLayout::ItemRole role {};
            form->getItemPosition(i, &at, &role);
        } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
            if (box->direction() == QBoxLayout::TopToBottom
                || box->direction() == QBoxLayout::BottomToTop)
                at = i;
        } else {
            return {};
        }
        readInto(layout->itemAt(i), rows[at]);
    }
    QList<ReadRow> ordered;
    for (auto &[at, row] : rows)
        ordered << row;
    return ordered;
}

bool offered(const QList<QWidget *> &controls)
{
    return std::any_of(controls.begin(), controls.end(), controlEnabled);
}

QString namesOf(const QList<QWidget *> &controls)
{
    QStringList names;
    for (const QWidget *control : controls)
        names << describe(control);
    return names.join(QStringLiteral(", "));
}

// A row the user cannot change is grey whole: its caption and its value are disabled with its
// controls, and so are the heading lines over it (at the top of their layout or after a line
// that parts them from the rows above) when every row under them is disabled. A text under a row
// belongs to that row, as a line that says why it is off, enabled to be read. A row half grey
// reads as a setting that is offered and does not respond.
QStringList halfGreyRowProblems(QWidget *window)
{
    QStringList problems;
    QSet<const QLabel *> told;
    QList<QLayout *> layouts = window->findChildren<QLayout *>();
    if (window->layout() && !layouts.contains(window->layout()))
        layouts.prepend(window->layout());
    for (QLayout *layout : layouts) {
        if (!layout->parentWidget() || !layout->parentWidget()->isVisible())
            continue;
        const QList<ReadRow> rows = readRows(layout);
        for (const ReadRow &row : rows) {
            if (row.other || row.controls.isEmpty() || offered(row.controls))
                continue;
            for (QLabel *text : row.texts) {
                if (text->isEnabled() && !told.contains(text)) {
                    told.insert(text);
                    problems << pathOf(text)
                            + QStringLiteral(": the text \"%1\" is enabled while every control "
                                             "of its row (%2) is disabled")
                                  .arg(text->text(), namesOf(row.controls));
                }
            }
        }
        // Headings: the text rows over a run of rows with controls, where no row with controls
        // stands right over them.
        QList<QLabel *> heading;
        QList<QWidget *> under;
        bool afterControls = false;
        const auto judge = [&] {
            if (!under.isEmpty() && !offered(under)) {
                for (QLabel *text : heading) {
                    if (text->isEnabled() && !told.contains(text)) {
                        told.insert(text);
                        problems << pathOf(text)
                                + QStringLiteral(": the heading \"%1\" is enabled over rows whose "
                                                 "controls (%2) are all disabled")
                                      .arg(text->text(), namesOf(under));
                    }
                }
            }
            heading.clear();
            under.clear();
        };
        for (const ReadRow &row : rows) {
            if (row.other) {
                judge();
                afterControls = false;
            } else if (!row.controls.isEmpty()) {
                under << row.controls;
                afterControls = true;
            } else if (!row.texts.isEmpty()) {
                if (afterControls) {
                    // A note of the rows over it: it heads nothing.
                    judge();
                    continue;
                }
                heading << row.texts;
            }
        }
        judge();
    }
    return problems;
}

// A list shows a row as chosen only where it is the choice the user can make there: a disabled
// list draws no selection (its highlight reads as a choice it does not let the user change), and
// a list with the focus frames no row as current that is not chosen (an unmatched value: the
// frame on the first row reads as a choice).
QStringList chosenLookingRowProblems(QWidget *window)
{
    QStringList problems;
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        QItemSelectionModel *selection = view->selectionModel();
        // A header is part of its list.
        if (qobject_cast<QHeaderView *>(view) || !view->isVisible() || !view->model() || !selection)
            continue;
        const QModelIndexList selected = selection->selectedIndexes();
        if (!view->isEnabled()) {
            if (!selected.isEmpty())
                problems << pathOf(view)
                        + QStringLiteral(": the disabled list shows row %1 \"%2\" as chosen")
                              .arg(selected.first().row())
                              .arg(selected.first().data(Qt::DisplayRole).toString());
            continue;
        }
        const QModelIndex current = view->currentIndex();
        if (view->hasFocus() && current.isValid()
            && view->selectionMode() == QAbstractItemView::SingleSelection
            && !selection->isSelected(current)
            && !selection->isRowSelected(current.row(), current.parent()))
            problems << pathOf(view)
                    + QStringLiteral(": its current-row frame stands on row %1 \"%2\", which is "
                                     "not chosen")
                          .arg(current.row())
                          .arg(current.data(Qt::DisplayRole).toString());
    }
    return problems;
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
        if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            const QString caption = captionProblem(button);
            if (!caption.isEmpty())
                problems << where + QStringLiteral(": ") + caption;
        }
        if (const auto *field = qobject_cast<const QLineEdit *>(control)) {
            const QString path = fieldProblem(field);
            if (!path.isEmpty())
                problems << where + QStringLiteral(": ") + path;
        }
        if (const auto *text = qobject_cast<const QPlainTextEdit *>(control)) {
            // A short text shows whole, whether to be read or changed: no scrolling down for
            // five lines, counted as they wrap. A log that grows while it is read (its scroll bar
            // always shown) scrolls.
            // A window already as tall as its screen's work area lets its lines scroll: they
            // wrap onto more at the largest text size of a laptop than its screen can show.
            const int lines = shownLines(text);
            const QScreen *screen = text->window()->screen();
            const bool screenHigh = screen
                && desktopFrame(text->window()).height()
                    >= screen->availableGeometry().height() - 2;
            if (lines <= kShortText && !screenHigh
                && text->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn
                && text->verticalScrollBar()->maximum() > text->verticalScrollBar()->minimum())
                problems << where
                        + QStringLiteral(": its %1 lines of text do not show whole").arg(lines);
        }
        if (const auto *view = qobject_cast<const QAbstractItemView *>(control)) {
            for (const QString &row : unreadableRows(view))
                problems << where + QStringLiteral(": ") + row;
            for (const QString &header : headerProblems(view))
                problems << where + QStringLiteral(": ") + header;
            const QString current = currentRowProblem(view);
            if (!current.isEmpty())
                problems << where + QStringLiteral(": ") + current;
        }
        if (const auto *box = qobject_cast<const QComboBox *>(control)) {
            for (const QString &item : elidedChoices(box))
                problems << where + QStringLiteral(": ") + item
                        + QStringLiteral(", cut off with no tool tip");
        }
        if (holdsControls(control))
            check(control, where, problems);
    }
    overlaps(siblings, path, problems);
}

// Whether `widget` is the viewport of a scroll area: the pane a page stands in.
bool isViewport(const QWidget *widget)
{
    const auto *area = widget->parentWidget()
        ? qobject_cast<const QAbstractScrollArea *>(widget->parentWidget())
        : nullptr;
    return area && area->viewport() == widget;
}

// How far a strip may reach to its right, in the strip's own coordinates: up through every row it
// stands alone in, to the contents edge of the pane that holds it (the page in its scroll area,
// the window). A strip held narrower than its row, or a page narrower than its pane, still
// shows the room beside it.
int stripRoomRight(const QWidget *strip)
{
    const QWidget *holder = strip;
    while (!holder->isWindow() && holder->parentWidget() && !isViewport(holder->parentWidget())) {
        bool alone = true;
        for (const QWidget *peer : rowOf(const_cast<QWidget *>(holder))) {
            if (peer->isVisible() && peer->geometry().left() >= holder->geometry().right())
                alone = false;
        }
        if (!alone)
            break;
        holder = holder->parentWidget();
    }
    const int right
        = holder->layout() ? holder->layout()->contentsRect().right() : holder->rect().right();
    return strip->mapFrom(holder, QPoint(right, 0)).x();
}

// The width a strip of tiles needs to show every item, each tile at its least (its own caption
// whole): the tiles out of sight hold the items out of sight, so that its first tiles hold every
// item's caption.
int leastWidthOfEveryTile(const ui::TileStrip *strip)
{
    int width = 0;
    for (int i = 0; i < strip->itemCountForTesting() && strip->tile(i); ++i)
        width += strip->tile(i)->minimumSizeHint().width();
    return width;
}

// A scroll bar of its own under a strip of tiles (not one of a scroll area): how many more tiles
// the strip could show beside those it shows while the bar hides some: all it hides where every
// tile at its own least width fits, else as many as fit beside them as wide as its widest
// tile; 0 when it shows all or has no room.
int hiddenTilesWithRoom(const QScrollBar *bar)
{
    const QWidget *strip = bar->parentWidget();
    if (!strip || !bar->isVisible() || bar->orientation() != Qt::Horizontal
        || bar->maximum() <= bar->minimum() || strip->objectName().startsWith(QLatin1String("qt_"))
        || qobject_cast<const QAbstractScrollArea *>(strip))
        return 0;
    // The strip may reach to the right edge of its pane, whatever width the bar has.
    const QRect span(bar->geometry().topLeft(),
                     QPoint(stripRoomRight(strip), bar->geometry().bottom()));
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
        ++used;
        widest = qMax(widest, width);
    }
    if (widest <= 0)
        return 0;
    if (const auto *tiles = qobject_cast<const ui::TileStrip *>(strip)) {
        const int hidden = tiles->itemCountForTesting() - tiles->shownTiles();
        if (hidden > 0 && leastWidthOfEveryTile(tiles) <= span.width())
            return hidden;
    }
    // Tiles of one width, that of the widest.
    return (span.width() - used * widest) / widest;
}

// Strips of tiles as the user sees them: a scroll bar of its own (not one of a scroll area) shown
// where nothing scrolls, and a strip that hides tiles behind its scroll bar while its pane has
// room for them beside it.
// The pixels a list's scroll bar hides: the rows or columns past its end.
int hiddenByBar(const QAbstractItemView *view, const QScrollBar *bar, Qt::Orientation orientation)
{
    const int steps = bar->maximum() - bar->minimum();
    const bool perPixel = orientation == Qt::Horizontal
        ? view->horizontalScrollMode() == QAbstractItemView::ScrollPerPixel
        : view->verticalScrollMode() == QAbstractItemView::ScrollPerPixel;
    if (perPixel || !view->model() || view->model()->rowCount(view->rootIndex()) == 0)
        return steps;
    const QRect first = view->visualRect(view->model()->index(0, 0, view->rootIndex()));
    return steps * qMax(1, orientation == Qt::Horizontal ? first.width() : first.height());
}

// The room a pane leaves beside (or under) a control: from the control, or the last of the
// controls in line with it, to the pane's margin.
int roomBeside(const QWidget *control, Qt::Orientation orientation)
{
    const QWidget *pane = control->parentWidget();
    if (!pane)
        return 0;
    QRect area = pane->contentsRect();
    if (const QLayout *layout = pane->layout())
        area = area.marginsRemoved(layout->contentsMargins());
    const QRect own = control->geometry();
    int end = orientation == Qt::Horizontal ? own.right() : own.bottom();
    for (const QWidget *sibling : pane->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!sibling->isVisible() || sibling->isWindow())
            continue;
        const QRect rect = sibling->geometry();
        const bool inLine = orientation == Qt::Horizontal
            ? rect.top() <= own.bottom() && rect.bottom() >= own.top()
            : rect.left() <= own.right() && rect.right() >= own.left();
        if (inLine)
            end = qMax(end, orientation == Qt::Horizontal ? rect.right() : rect.bottom());
    }
    return (orientation == Qt::Horizontal ? area.right() : area.bottom()) - end;
}

// How a one-line list shows its rows: for each row, how many pixels more its column would need to
// show it whole (0 where it is whole); -1 for a list that wraps, has no model or no such rows.
struct RowRoom
{
    QList<int> lacks;
    // The width of the widest row, and the room the column gives a row.
    int widest = 0;
    int room = 0;
};

RowRoom rowRoomOf(const QAbstractItemView *view)
{
    RowRoom result;
    const QAbstractItemModel *model = view->model();
    if (!model || wrapsRows(view))
        return result;
    // A list of several columns (a picture's and a title's) is measured by its widest one.
    int column = 0;
    const QHeaderView *header = nullptr;
    if (const auto *tree = qobject_cast<const QTreeView *>(view))
        header = tree->header();
    else if (const auto *table = qobject_cast<const QTableView *>(view))
        header = table->horizontalHeader();
    for (int other = 1; header && other < model->columnCount(view->rootIndex()); ++other) {
        if (header->sectionSize(other) > header->sectionSize(column))
            column = other;
    }
    const QStyleOptionViewItem option = rowOption(view);
    const int rowCount = qMin(model->rowCount(view->rootIndex()), 500);
    for (int row = 0; row < rowCount; ++row) {
        const QModelIndex index = model->index(row, column, view->rootIndex());
        const QRect rect = view->visualRect(index);
        if (rect.isEmpty())
            continue;
        QStyleOptionViewItem item = option;
        item.rect = rect;
        // A row may draw its text from a role of its own (the games list's titles).
        const int needed = view->itemDelegateForIndex(index)->sizeHint(item, index).width();
        if (needed <= 0)
            continue;
        const int room = qMin(rect.width(), view->viewport()->width() - rect.left());
        result.widest = qMax(result.widest, needed);
        result.room = qMax(result.room, room);
        result.lacks << qMax(0, needed - room);
    }
    return result;
}

// A list whose every row is cut short while the list beside it, in the same row of the window,
// has more room beyond its own widest row than the cut rows lack: the window shares its width
// badly.
QStringList crowdedListProblems(QWidget *window)
{
    QStringList problems;
    QList<const QAbstractItemView *> views;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (view->isVisible() && view->window() == window && view->model())
            views << view;
    }
    for (const QAbstractItemView *cut : std::as_const(views)) {
        const RowRoom rows = rowRoomOf(cut);
        if (cut->model()->columnCount(cut->rootIndex()) != 1 || rows.lacks.size() < 2
            || std::any_of(rows.lacks.begin(), rows.lacks.end(),
                           [](int lack) { return lack == 0; }))
            continue;
        const int lack = *std::min_element(rows.lacks.begin(), rows.lacks.end());
        const QRect at(cut->mapTo(window, QPoint(0, 0)), cut->size());
        for (const QAbstractItemView *beside : std::as_const(views)) {
            const QRect other(beside->mapTo(window, QPoint(0, 0)), beside->size());
            const bool sideBySide = beside != cut && other.top() < at.bottom()
                && at.top() < other.bottom()
                && (other.left() >= at.right() || other.right() <= at.left());
            if (!sideBySide)
                continue;
            const RowRoom theirs = rowRoomOf(beside);
            if (theirs.lacks.isEmpty())
                continue;
            // A list keeps room for the scroll bar more rows bring.
            const int bar = beside->verticalScrollBar()->isVisible()
                ? 0
                : beside->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, beside);
            const int spare = theirs.room - theirs.widest - bar;
            if (spare < lack)
                continue;
            problems << QStringLiteral("%1: every row is cut (the least by %2 px), while %3 beside "
                                       "it has %4 px beyond its widest row")
                            .arg(cut->objectName())
                            .arg(lack)
                            .arg(beside->objectName())
                            .arg(spare);
        }
    }
    return problems;
}

// A list that scrolls while its pane has the room to show what it hides.
QStringList scrollingListProblems(QWidget *window)
{
    QStringList problems;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || qobject_cast<const QHeaderView *>(view))
            continue;
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const QScrollBar *bar = orientation == Qt::Horizontal ? view->horizontalScrollBar()
                                                                  : view->verticalScrollBar();
            if (!bar->isVisible() || bar->maximum() <= bar->minimum())
                continue;
            const int hidden = hiddenByBar(view, bar, orientation);
            const int room = roomBeside(view, orientation);
            if (room >= hidden)
                problems << pathOf(view)
                        + QStringLiteral(": scrolls %1 px %2 though its pane has %3 px of room "
                                         "%4 it")
                              .arg(hidden)
                              .arg(orientation == Qt::Horizontal ? QStringLiteral("sideways")
                                                                 : QStringLiteral("up and down"))
                              .arg(room)
                              .arg(orientation == Qt::Horizontal ? QStringLiteral("beside")
                                                                 : QStringLiteral("under"));
        }
    }
    return problems;
}

QStringList stripProblems(QWidget *window)
{
    QStringList problems = scrollingListProblems(window);
    for (const QScrollBar *bar : window->findChildren<QScrollBar *>()) {
        const QWidget *strip = bar->parentWidget();
        if (!bar->isVisible() || !strip || strip->objectName().startsWith(QLatin1String("qt_"))
            || qobject_cast<const QAbstractScrollArea *>(strip))
            continue;
        if (bar->maximum() <= bar->minimum())
            problems << pathOf(bar)
                    + QStringLiteral(": a scroll bar is shown where nothing scrolls");
        const int hidden = hiddenTilesWithRoom(bar);
        if (hidden > 0)
            problems << pathOf(bar)
                    + QStringLiteral(": hides tiles behind its scroll bar though its pane has "
                                     "room for %1 more beside them")
                          .arg(hidden);
    }
    return problems;
}

// A strip of tiles of the main window that hides tiles behind its scroll bar while the window could
// give its page the room they lack: by growing on its screen, or from the games list's width
// beyond its least (whole short titles, the first twenty characters of a long one). A strip a
// few pixels short of its last tile hides it as surely as one a tile short.
QStringList stripRoomInWindowProblems(QWidget *window)
{
    const auto *games = window->findChild<const mainwindow::GamesListWidget *>();
    if (!qobject_cast<QMainWindow *>(window) || !games)
        return {};
    const int spare = qMax(0, games->width() - games->minimumSizeHint().width());
    const int room = qMax(0, roomToGrow(window)) + spare;
    QStringList problems;
    for (const ui::TileStrip *strip : window->findChildren<ui::TileStrip *>()) {
        const int hidden = strip->itemCountForTesting() - strip->shownTiles();
        if (!strip->isVisible() || hidden <= 0)
            continue;
        // Tiles short of room narrow down to their least width, each its own, before one is
        // hidden.
        const int lacking = leastWidthOfEveryTile(strip) - strip->width();
        if (lacking > room)
            continue;
        problems << pathOf(strip)
                + QStringLiteral(": hides %1 tiles (%2 px short) behind its scroll bar though "
                                 "the window could give it %3 px (%4 px from the games list)")
                      .arg(hidden)
                      .arg(lacking)
                      .arg(room)
                      .arg(spare);
    }
    return problems;
}

// A tool bar that puts items behind its "»": a page of the main window's bar hidden there is
// reached only through that menu, even while it is the page on screen.
QStringList toolBarProblems(QWidget *window)
{
    QStringList problems;
    for (const QToolBar *bar : window->findChildren<QToolBar *>()) {
        const auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        if (!bar->isVisible() || bar->window() != window || !more || !more->isVisible())
            continue;
        QStringList hidden;
        for (QAction *action : bar->actions()) {
            const QWidget *item = bar->widgetForAction(action);
            if (action->isVisible() && item && !item->isVisible())
                hidden << (action->objectName().isEmpty() ? action->text() : action->objectName());
        }
        problems << pathOf(bar)
                + QStringLiteral(": %1 px wide, it puts %2 behind its \u00bb (it needs %3 px)")
                      .arg(bar->width())
                      .arg(hidden.join(QStringLiteral(", ")))
                      .arg(bar->sizeHint().width());
    }
    return problems;
}

// A tile drawn chosen while it refuses to be chosen (crossed out, disabled in a row of tiles
// that can be chosen): the user cannot tell which machine or mode the run takes.
QStringList refusedChoiceProblems(QWidget *window)
{
    QStringList problems;
    const auto refused = [](const QWidget *tile) {
        return tile->isVisible() && !tile->isEnabled() && tile->parentWidget()
            && tile->parentWidget()->isEnabled();
    };
    for (const ui::MachineTile *tile : window->findChildren<ui::MachineTile *>()) {
        if (refused(tile) && tile->isMarkedForTesting())
            problems << pathOf(tile)
                    + QStringLiteral(": the tile %1 is drawn chosen and crossed out at once")
                          .arg(tile->key());
    }
    for (const ui::TileButton *tile : window->findChildren<ui::TileButton *>()) {
        if (refused(tile) && tile->isChecked())
            problems << pathOf(tile)
                    + QStringLiteral(": the tile \"%1\" is drawn chosen and disabled at once")
                          .arg(tile->text());
    }
    return problems;
}

// Column headers whose caption does not show whole at its column: shortened with "…" or cut,
// a word of it is hidden. A list made to give way to its neighbours shortens its header as it
// does its rows, with a tool tip (headerProblems); a caption of a letter or none reads no word.
QStringList cutHeaderProblems(QWidget *window)
{
    QStringList problems;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || ui::rowsElideWithToolTips(view))
            continue;
        QHeaderView *header = ui::columnsHeaderOf(view);
        if (!header || !header->isVisible() || !header->model())
            continue;
        const bool scrolls = view->horizontalScrollBar()->isVisible();
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            const QString text
                = header->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.trimmed().size() <= 1)
                continue;
            const int needed = sectionNeeds(header, logical);
            int shown = header->sectionSize(logical);
            if (!scrolls)
                shown = qMin(
                    shown, header->viewport()->width() - header->sectionViewportPosition(logical));
            if (needed > shown)
                problems << pathOf(view)
                        + QStringLiteral(": its header \"%1\" does not show whole: it needs %2 "
                                         "px, its column shows %3")
                              .arg(text)
                              .arg(needed)
                              .arg(shown);
        }
    }
    return problems;
}

// Room for what a window holds: a text viewer as wide as a DOS screen of its font, a log tall
// enough to follow, a list that shows a few rows, names shown whole where the window could grow.

// The columns of a DOS screen, which a text viewer shows without scrolling sideways.
constexpr int kViewerColumns = 80;
// The lines of its output a log shows at the least.
constexpr int kLogLines = 10;
// The rows a list shows at the least (all of them when it has fewer).
constexpr int kLeastListRows = 3;
// The longest text, in characters, that reads as a name (of a file, a game, a layout) rather than
// a sentence.
constexpr int kNameCharacters = 48;

// A log is a read-only text area that grows while it is read.
bool isLog(const QPlainTextEdit *text)
{
    return text->isReadOnly() && ui::isLogForTesting(text);
}

// A text viewer shows a file's lines as they are, unwrapped; a DOS file's lines (none longer than
// a DOS screen) wrapped at the viewer's width are read in one all the same: narrower than a DOS
// screen, its lines break in two. Paragraphs of the program's own that wrap are no such file.
bool isTextViewer(const QPlainTextEdit *text)
{
    if (!text->isReadOnly() || isLog(text))
        return false;
    if (text->lineWrapMode() == QPlainTextEdit::NoWrap)
        return true;
    if (text->font().family() != ui::dosTextFamily() || text->document()->isEmpty())
        return false;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        if (block.length() - 1 > kViewerColumns)
            return false;
    }
    return true;
}

// A window of its own that shows a text viewer closes by a Close button, as every viewer of the
// program does: the title bar's cross is not where a reader looks for it.
QString viewerCloseProblem(QWidget *window)
{
    if (qobject_cast<QMainWindow *>(window) || !window->isWindow())
        return {};
    const QList<QPlainTextEdit *> texts = window->findChildren<QPlainTextEdit *>();
    const auto viewer = std::find_if(texts.cbegin(), texts.cend(), [](const QPlainTextEdit *text) {
        return text->isVisible() && isTextViewer(text);
    });
    if (viewer == texts.cend())
        return {};
    const QString close = QString(core::FileCloseText()).remove(QLatin1Char('&'));
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled()
            && QString(button->text()).remove(QLatin1Char('&')) == close)
            return {};
    }
    return QStringLiteral("%1: the window shows the text viewer %2 but has no \"%3\" button")
        .arg(window->objectName(), (*viewer)->objectName(), close);
}

// A window never stands wider or taller than the work area of its screen, with the frame a desktop
// draws around it: its edges, and the controls along them, would be out of reach. One the program
// put where it stands (not the desktop) stands inside the work area, its title bar under the
// panel.
// Where a window manager puts a new window it is not told a place for, in from the work area's
// top left corner.
constexpr int kPlacedByManager = 50;

// Whether the window had a place of the program's before it first showed: one placed only once
// shown was put where the window manager puts new windows first.
bool placedBeforeShowing(const QWidget *window)
{
    const QVariant placed = window->property(kPlacedBeforeShowing);
    return placed.isValid() ? placed.toBool() : window->testAttribute(Qt::WA_Moved);
}

QString screenSizeProblem(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!window->isWindow() || !screen)
        return {};
    const QRect room = screen->availableGeometry();
    const QRect outer = desktopFrame(window);
    if (outer.width() > room.width() || outer.height() > room.height())
        return QStringLiteral("%1: %2x%3 with its frame, larger than the %4x%5 its screen's work "
                              "area shows")
            .arg(window->objectName())
            .arg(outer.width())
            .arg(outer.height())
            .arg(room.width())
            .arg(room.height());
    // The main window, which belongs to no other, goes where the window manager puts new
    // windows: a few tens of pixels in from the work area's corner, as twm and others cascade them.
    if (qobject_cast<const QMainWindow *>(window) && !placedBeforeShowing(window)
        && !window->parentWidget()
        && !room.contains(outer.translated(
            room.topLeft() + QPoint(kPlacedByManager, kPlacedByManager) - outer.topLeft())))
        return QStringLiteral("%1: left to the window manager to place, its frame of %2x%3 leaves "
                              "its screen's work area of %4x%5 where new windows go, %6 px in "
                              "from its corner")
            .arg(window->objectName())
            .arg(outer.width())
            .arg(outer.height())
            .arg(room.width())
            .arg(room.height())
            .arg(kPlacedByManager);
    if (!window->testAttribute(Qt::WA_Moved) || room.contains(outer))
        return {};
    return QStringLiteral("%1: its frame at %2,%3 %4x%5 leaves its screen's work area at "
                          "%6,%7 %8x%9")
        .arg(window->objectName())
        .arg(outer.x())
        .arg(outer.y())
        .arg(outer.width())
        .arg(outer.height())
        .arg(room.x())
        .arg(room.y())
        .arg(room.width())
        .arg(room.height());
}

// A row of a one-column list that wraps onto a second line reads as two rows unless its further
// lines are marked as its own (indented under its first line).
QStringList unmarkedWrappedRowProblems(QWidget *window)
{
    QStringList problems;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!view->isVisible() || !model || !wrapsRows(view) || ui::marksWrappedRowsForTesting(view)
            || model->columnCount(view->rootIndex()) != 1)
            continue;
        const int line = view->fontMetrics().lineSpacing();
        const int rows = qMin(model->rowCount(view->rootIndex()), 500);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect rect = view->visualRect(index);
            if (text.isEmpty() || text.contains(QLatin1Char('\n')) || rect.isEmpty())
                continue;
            const int room = qMin(rect.width(), view->viewport()->width() - rect.left());
            if (view->fontMetrics().horizontalAdvance(text) + 8 <= room || rect.height() < 2 * line)
                continue;
            problems << QStringLiteral("%1: row %2 \"%3\" wraps onto a line of its own that "
                                       "is not indented: it reads as another row")
                            .arg(pathOf(view))
                            .arg(row)
                            .arg(text);
        }
    }
    return problems;
}

// A text in the DOS font is read as a DOS screen is, the program's own paragraphs of the Toolbox
// too: wrapped narrower than a DOS screen, its lines read a few words each.
bool readsAsDosText(const QPlainTextEdit *text)
{
    return text->isReadOnly() && text->font().family() == ui::dosTextFamily()
        && !text->document()->isEmpty();
}

QString viewerColumnsProblem(const QPlainTextEdit *text, int room)
{
    // A log holds the lines of a DOS screen too.
    if (!isTextViewer(text) && !isLog(text) && !readsAsDosText(text))
        return {};
    const qreal advance = QFontMetricsF(text->font()).horizontalAdvance(QLatin1Char('M'));
    const qreal margins = 2 * text->document()->documentMargin();
    // A text longer than the area (a longer file, a log that grows) brings the scroll bar, which
    // takes its width from the columns.
    int width = text->viewport()->width();
    const QScrollBar *bar = text->verticalScrollBar();
    const bool barToCome
        = text->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && !bar->isVisible();
    if (barToCome)
        width -= text->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    const int shown = int((width - margins) / qMax<qreal>(1, advance));
    if (shown >= kViewerColumns || room <= 1)
        return {};
    return QStringLiteral("its text shows %1 columns of its font%2, less than the %3 of a DOS "
                          "screen, though its window could be %4 px wider")
        .arg(shown)
        .arg(barToCome ? QStringLiteral(" beside the scroll bar a longer text brings") : QString())
        .arg(kViewerColumns)
        .arg(room);
}

// A text area that keeps lines as they are (a viewer, a log) shows a DOS file's lines, none
// longer than a DOS screen: a longer line is a sentence (the program's own, where a file is
// missing), which wraps rather than running on behind a sideways bar past the area's edge.
QString cutSentenceProblem(const QPlainTextEdit *text)
{
    if (!text->isReadOnly() || text->lineWrapMode() != QPlainTextEdit::NoWrap)
        return {};
    const QFontMetricsF metrics(text->font());
    const qreal room = text->viewport()->width() - 2 * text->document()->documentMargin();
    int line = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid() && line < 2000;
         block = block.next(), ++line) {
        const QString shown = block.text();
        if (shown.size() <= kViewerColumns || metrics.horizontalAdvance(shown) <= room + 1)
            continue;
        return QStringLiteral("its line %1 \"%2…\", %3 characters, runs past its %4 px: a "
                              "sentence wraps")
            .arg(line + 1)
            .arg(shown.left(60))
            .arg(shown.size())
            .arg(int(room));
    }
    return {};
}

// A paragraph of the program's own in a text area (the data folder's description) reads in lines of
// a few dozen characters where its window has the room: squeezed to a few words a line, it is
// read a line at a time.
constexpr int kParagraphCharacters = 36;
QString narrowParagraphProblem(const QTextEdit *text, int room)
{
    if (!text->isVisible() || !text->isReadOnly() || text->lineWrapMode() == QTextEdit::NoWrap
        || text->document()->isEmpty())
        return {};
    const int average = qMax(1, QFontMetrics(text->font()).averageCharWidth());
    const int shown
        = int((text->viewport()->width() - 2 * text->document()->documentMargin()) / average);
    if (shown >= kParagraphCharacters || (kParagraphCharacters - shown) * average > room)
        return {};
    return QStringLiteral("its text reads %1 characters a line, fewer than %2, though its window "
                          "could be %3 px wider")
        .arg(shown)
        .arg(kParagraphCharacters)
        .arg(room);
}

// The word of `text` around `at` (up to the spaces on either side), and whether it names a place
// (a path or an address), which breaks after its slashes as it must.
struct WordAround
{
    QString word;
    bool place = false;
};
WordAround wordAround(const QString &text, qsizetype at)
{
    qsizetype start = at;
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    qsizetype end = at;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    WordAround around;
    around.word = text.mid(start, end - start);
    around.place
        = around.word.contains(QLatin1Char('/')) || around.word.contains(QLatin1Char('\\'));
    return around;
}

// A paragraph of a text area that breaks a word inside itself ("Einstellung" / "en") for want of
// width its window could still take on its screen. A path breaks where it must.
QString brokenWordProblem(const QTextEdit *text, int room)
{
    if (!text->isVisible() || text->lineWrapMode() == QTextEdit::NoWrap
        || text->document()->isEmpty())
        return {};
    const QTextDocument *document = text->document();
    const qreal width = text->viewport()->width() - 2 * document->documentMargin();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QString words = block.text();
        for (int index = 0; layout && index + 1 < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            const qsizetype end = line.textStart() + line.textLength();
            if (end <= 0 || end >= words.size() || !words.at(end - 1).isLetterOrNumber()
                || !words.at(end).isLetterOrNumber())
                continue;
            const WordAround around = wordAround(words, end);
            const QFontMetricsF metrics(document->defaultFont());
            const qreal needed = metrics.horizontalAdvance(around.word);
            if (around.place || needed - width > room)
                continue;
            return QStringLiteral("its word \"%1\" is broken after \"%2\": it needs %3 px, a "
                                  "line has %4, though its window could be %5 px wider")
                .arg(around.word)
                .arg(words.mid(line.textStart(), line.textLength()).trimmed())
                .arg(qRound(needed))
                .arg(qRound(width))
                .arg(room);
        }
    }
    return {};
}

// A wrapped label's word wider than the label, cut at its edge, for want of width its window could
// still take on its screen.
QString cutWordProblem(const QLabel *label, int room)
{
    if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty()
        || !label->pixmap().isNull())
        return {};
    const QString plain = Qt::mightBeRichText(label->text())
        ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
        : label->text();
    const int width
        = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
    const QFontMetrics metrics = label->fontMetrics();
    for (const QString &part :
         plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const int needed = metrics.horizontalAdvance(part);
        if (needed <= width + 1 || wordAround(part, 0).place || needed - width > room)
            continue;
        return QStringLiteral("its word \"%1\" needs %2 px, the label is %3 px wide, though its "
                              "window could be %4 px wider")
            .arg(part)
            .arg(needed)
            .arg(width)
            .arg(room);
    }
    return {};
}

// A log shows ten lines, as far as its window can grow on its screen.
QString logLinesProblem(const QPlainTextEdit *text)
{
    if (!isLog(text))
        return {};
    const int spacing = qMax(1, QFontMetrics(text->font()).lineSpacing());
    const int margins = 2 * int(text->document()->documentMargin());
    const int shown = (text->viewport()->height() - margins) / spacing;
    if (shown >= kLogLines)
        return {};
    const QWidget *window = text->window();
    if (const QScreen *screen = window->screen();
        screen && screen->availableGeometry().height() - desktopFrame(window).height() < spacing)
        return {};
    return QStringLiteral("its log shows %1 lines of %2 px, less than %3")
        .arg(shown)
        .arg(spacing)
        .arg(kLogLines);
}

QString listRowsProblem(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model || qobject_cast<const QHeaderView *>(view))
        return {};
    if (const auto *list = qobject_cast<const QListView *>(view);
        list && list->viewMode() == QListView::IconMode)
        return {};
    const int rows = model->rowCount(view->rootIndex());
    int wanted = qMin(rows, kLeastListRows);
    // A list made to give way on a short screen shows fewer in a window as tall as its screen
    // allows, and only there.
    const QWidget *window = view->window();
    if (const QScreen *screen = window->screen(); screen
        && ui::fewestRowsInSightForTesting(view) > 0
        && screen->availableGeometry().height() - desktopFrame(window).height() <= 1)
        wanted = qMin(wanted, ui::fewestRowsInSightForTesting(view));
    // A row that wraps counts with the lines its list keeps of it (two unless the list says
    // otherwise): a list of paragraphs shows a little of each of three.
    const int line = ui::rowLinesInSightForTesting(view) * view->fontMetrics().lineSpacing() + 8;
    int needed = 0;
    for (int row = 0; row < wanted; ++row) {
        const QRect rect = view->visualRect(model->index(row, 0, view->rootIndex()));
        if (rect.isEmpty())
            return {};
        needed += qMin(rect.height(), line);
    }
    const int room = view->viewport()->height();
    if (needed <= room + 1)
        return {};
    return QStringLiteral("it shows %1 px of its %2 rows, its first %3 need %4 px")
        .arg(room)
        .arg(rows)
        .arg(wanted)
        .arg(needed);
}

// Rows of a list that are names, shortened by their column though the window could grow to show
// them whole. A list made to give way to its neighbours, or one that wraps its rows, is left out.
QStringList elidedNames(const QAbstractItemView *view, int room)
{
    QStringList names;
    const QAbstractItemModel *model = view->model();
    if (!model || room <= 1 || qobject_cast<const QHeaderView *>(view) || wrapsRows(view)
        || ui::rowsElideWithToolTips(view) || view->horizontalScrollBar()->isVisible())
        return names;
    if (const auto *list = qobject_cast<const QListView *>(view);
        list && list->viewMode() == QListView::IconMode)
        return names;
    const QStyleOptionViewItem option = rowOption(view);
    const int rowCount = qMin(model->rowCount(view->rootIndex()), 500);
    const int columnCount = model->columnCount(view->rootIndex());
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect rect = view->visualRect(index);
            if (text.isEmpty() || text.size() > kNameCharacters || rect.isEmpty())
                continue;
            QStyleOptionViewItem item = option;
            item.rect = rect;
            const int needed = view->itemDelegateForIndex(index)->sizeHint(item, index).width();
            const int width = qMin(rect.width(), view->viewport()->width() - rect.left());
            if (needed <= width + 1 || needed - width > room)
                continue;
            names << QStringLiteral("row %1 \"%2\" needs %3 px, is shortened to %4 px, though "
                                    "its window could be %5 px wider")
                         .arg(row)
                         .arg(text)
                         .arg(needed)
                         .arg(width)
                         .arg(room);
        }
    }
    return names;
}

// A field whose name is shown in part though the window could grow to show it whole. A path is
// read from its start, which its field shows (see fieldProblem).
QString elidedFieldName(const QLineEdit *field, int room)
{
    const QString text = field->displayText();
    if (text.isEmpty() || text.size() > kNameCharacters || room <= 1
        || field->echoMode() != QLineEdit::Normal || text.startsWith(QLatin1Char('/'))
        || text.startsWith(QLatin1Char('~')))
        return {};
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame()
        ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
        : 0;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
    // The field draws its text 2 px inside its contents on each side.
    const int shown = contents.width() - 4;
    const int needed = field->fontMetrics().horizontalAdvance(text);
    if (needed <= shown || needed - shown > room)
        return {};
    return QStringLiteral("its name \"%1\" needs %2 px, the field shows %3, though its window "
                          "could be %4 px wider")
        .arg(text)
        .arg(needed)
        .arg(shown)
        .arg(room);
}

// What a window holds that needs more room than it has, and could have it.
// The height a window must fit in: a 1366x768 laptop's screen less its desktop's panels.
constexpr int kLaptopHeight = 700;
// The least gap between a text and the edge of its window.
constexpr int kEdgeGap = 2;

// Labels whose text touches an edge of their window: the window's layout keeps a margin there.
QStringList edgeTextProblems(QWidget *window)
{
    QStringList problems;
    const QRect inside = window->rect().adjusted(kEdgeGap, kEdgeGap, -kEdgeGap, -kEdgeGap);
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty()
            || label->objectName().startsWith(QLatin1String("qt_")) || label->window() != window)
            continue;
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QString text = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))
            ? QString()
            : label->text();
        const int margin = label->margin();
        QRect drawn = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        if (!text.isEmpty())
            drawn = label->style()
                        ->itemTextRect(label->fontMetrics(), drawn, flags, label->isEnabled(), text)
                        .intersected(drawn);
        // Only what shows counts: a page scrolled in its area hides its text under the frame.
        drawn = drawn.intersected(label->visibleRegion().boundingRect());
        drawn.translate(label->mapTo(window, QPoint()));
        if (!drawn.isEmpty() && !inside.contains(drawn))
            problems << pathOf(label)
                    + QStringLiteral(": its text \"%1\" lies at %2,%3 %4x%5, within %6 px of "
                                     "the edge of its %7x%8 window")
                          .arg(label->text().left(40))
                          .arg(drawn.x())
                          .arg(drawn.y())
                          .arg(drawn.width())
                          .arg(drawn.height())
                          .arg(kEdgeGap)
                          .arg(window->width())
                          .arg(window->height());
    }
    return problems;
}

QStringList roomProblems(QWidget *window)
{
    QStringList problems;
    problems << edgeTextProblems(window);
    // A main window fits a laptop's screen at every text size.
    if (qobject_cast<QMainWindow *>(window)) {
        const int least = window->minimumSize().expandedTo(window->minimumSizeHint()).height();
        if (least > kLaptopHeight)
            problems << QStringLiteral("%1: it cannot be made lower than %2 px, taller than the "
                                       "%3 px a laptop's screen leaves it")
                            .arg(window->objectName())
                            .arg(least)
                            .arg(kLaptopHeight);
    }
    // The main window shares its width between the games list and the pages, which has rules of
    // its own (see gamesListProblems).
    const int room = qobject_cast<QMainWindow *>(window) ? 0 : roomToGrow(window);
    for (const QPlainTextEdit *text : window->findChildren<QPlainTextEdit *>()) {
        if (!text->isVisible())
            continue;
        for (const QString &fault :
             {viewerColumnsProblem(text, room), logLinesProblem(text), cutSentenceProblem(text)}) {
            if (!fault.isEmpty())
                problems << pathOf(text) + QStringLiteral(": ") + fault;
        }
    }
    for (const QTextEdit *text : window->findChildren<QTextEdit *>()) {
        for (const QString &fault :
             {narrowParagraphProblem(text, room), brokenWordProblem(text, room)}) {
            if (!fault.isEmpty())
                problems << pathOf(text) + QStringLiteral(": ") + fault;
        }
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QString fault = cutWordProblem(label, room);
        if (!fault.isEmpty())
            problems << pathOf(label) + QStringLiteral(": ") + fault;
    }
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible())
            continue;
        const QString rows = listRowsProblem(view);
        if (!rows.isEmpty())
            problems << pathOf(view) + QStringLiteral(": ") + rows;
        for (const QString &name : elidedNames(view, room))
            problems << pathOf(view) + QStringLiteral(": ") + name;
    }
    for (const QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (!field->isVisible() || qobject_cast<QComboBox *>(field->parentWidget())
            || qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
            continue;
        const QString name = elidedFieldName(field, room);
        if (!name.isEmpty())
            problems << pathOf(field) + QStringLiteral(": ") + name;
    }
    return problems;
}

} // namespace

// A page that scrolls in its area while the window could grow on its screen by what the page
// lacks: the user would have to scroll to reach controls that a taller window would show.
QStringList pageScrollsWithRoomProblems(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen || !window->isWindow())
        return {};
    // With the title bar a window manager gives it, which the offscreen screen draws none of.
    const int below = screen->availableGeometry().height() - desktopFrame(window).height();
    QStringList problems;
    for (const QScrollArea *area : window->findChildren<QScrollArea *>()) {
        const QWidget *page = area->widget();
        // A note kept to a few lines scrolls by its design: only an area that asks for more
        // height than it has would show more in a taller window.
        if (!area->isVisible() || !page || area->window() != window
            || !area->verticalScrollBar()->isVisible()
            || area->sizeHint().height() <= area->height())
            continue;
        const int lacking = page->height() - area->viewport()->height();
        if (lacking <= 0 || lacking > below)
            continue;
        problems << pathOf(area)
                + QStringLiteral(": its page scrolls %1 px though the window could be %2 px "
                                 "taller on its screen")
                      .arg(lacking)
                      .arg(below);
    }
    return problems;
}

QLayout *layoutHolding(QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return layout;
        if (QLayout *found = layoutHolding(item->layout(), widget))
            return found;
    }
    return nullptr;
}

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
    problems << oneOfManyProblems(window);
    problems << gamesListProblems(window);
    problems << halfGreyRowProblems(window);
    problems << chosenLookingRowProblems(window);
    problems << stripProblems(window);
    problems << refusedChoiceProblems(window);
    problems << cutHeaderProblems(window);
    problems << roomProblems(window);
    problems << unmarkedWrappedRowProblems(window);
    problems << crowdedListProblems(window);
    problems << toolBarProblems(window);
    for (const QString &fault : {viewerCloseProblem(window), screenSizeProblem(window)}) {
        if (!fault.isEmpty())
            problems << fault;
    }
    problems << idleScrollBarProblems(window);
    problems << viewerWiderThanScreenProblems(window);
    problems << blankBesideGamesListProblems(window);
    problems << unexplainedDisabledProblems(window);
    problems << questionWithoutSignProblems(window);
    problems << questionAnswerProblems(window);
    problems << inlineEditorProblems(window);
    problems << sliderValueUnderneathProblems(window);
    problems << uncaptionedTextSizeProblems(window);
    problems << crowdedButtonProblems(window);
    problems << uncaptionedChoiceProblems(window);
    problems << centredNoteProblems(window);
    problems << insetStackPageProblems(window);
    problems << disabledPictureProblems(window);
    problems << enlargedPictureProblems(window);
    problems << faintBoxProblems(window);
    problems << tileCaptionSizeProblems(window);
    problems << chosenTileInkProblems(window);
    problems << cutOutsideNameProblems(window);
    problems << cutWithRoomProblems(window);
    problems << cutRowsWithRoomProblems(window);
    problems << hiddenFolderNameProblems(window);
    problems << headerDrawnCutProblems(window);
    problems << cellsCutWithRoomProblems(window);
    problems << captionWrappedBesideRoomProblems(window);
    problems << numberPartedFromUnitProblems(window);
    if (auto *menu = qobject_cast<QMenu *>(window))
        problems << menuItemProblems(menu);
    return problems;
}

namespace {

// The text-size sliders of the window (the lists' and text areas' sizes) that a user can move.
QList<QSlider *> textSizeSliders(QWidget *window)
{
    QList<QSlider *> sliders;
    for (QSlider *slider : window->findChildren<QSlider *>()) {
        if (isTextSizeSlider(slider) && slider->isVisible() && slider->isEnabled())
            sliders << slider;
    }
    return sliders;
}

// Lets the window follow a change of its controls' sizes: a control that grows asks its parent,
// and that one its own, each in an event of its own.
void settle(QWidget *window)
{
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::processEvents();
        if (QLayout *layout = window->layout())
            layout->activate();
    }
    QCoreApplication::processEvents();
}

// Moves every text-size slider of the window to its largest (or smallest) size, as the user
// would; false when none moved.
bool showTextSizes(QWidget *window, bool largest)
{
    bool any = false;
    for (QSlider *slider : textSizeSliders(window)) {
        const int position = largest ? slider->maximum() : slider->minimum();
        if (slider->value() == position)
            continue;
        slider->setValue(position);
        any = true;
    }
    if (any)
        settle(window);
    return any;
}

// The height the program's main window needs, as it is laid out now, for every page of its page
// area to show whole where the area is `width` wide.
int heightShowingEveryPage(MainWindow *window, int width)
{
    const mainwindow::PageHostWidget *host = window->pageHost();
    const int frame = 2 * host->frameWidth();
    int pages = 0;
    for (const QScrollArea *area : host->findChildren<QScrollArea *>(Qt::FindDirectChildrenOnly)) {
        const QWidget *page = area->widget();
        if (!page)
            continue;
        const int areaFrame = 2 * area->frameWidth();
        int height = page->minimumSizeHint().expandedTo(page->minimumSize()).height();
        if (page->hasHeightForWidth())
            height = qMax(height, page->heightForWidth(width - frame - areaFrame));
        pages = qMax(pages, height + areaFrame);
    }
    return window->height() - host->height() + frame + pages;
}

// Gives the window the size View > Reset window size gives it (the program's main window resets
// itself, any other is resized to that size) and says where it ends up otherwise than its sheet
// names; at the smallest text size of its lists that is the initial size, as tall as a font of
// taller lines needs it for its pages to show whole: at their width, and no more than at their
// least width.
QStringList resetWindow(QMainWindow *window, const QString &when, bool initial)
{
    QSize named = kResetWindowSize;
    QString sheet;
    if (auto *program = qobject_cast<MainWindow *>(window)) {
        const QSize promised = program->resetSize();
        sheet = core::resetWindowSizeSheet(promised.width(), promised.height()).text;
        if (!initial)
            named = promised;
        program->resetWindowSize();
        settle(window);
        if (initial) {
            // Grown for the pages, the window is as tall as they need at the width they have
            // now at the least, and as they need at the least width of their area at the most.
            const mainwindow::PageHostWidget *host = program->pageHost();
            const int shortest
                = qMax(named.height(), heightShowingEveryPage(program, host->width()));
            const int tallest = qMax(
                named.height(), heightShowingEveryPage(program, host->minimumSizeHint().width()));
            named.setHeight(qMax(shortest, qMin(window->height(), tallest)));
        }
    } else {
        window->resize(kResetWindowSize);
    }
    settle(window);
    QStringList problems;
    const QString size = QStringLiteral("%1 x %2").arg(named.width()).arg(named.height());
    if (!sheet.isEmpty() && !sheet.contains(size))
        problems << QStringLiteral("%1: %2the sheet of View > Reset window size does not name "
                                   "the %3 it gives: \"%4\"")
                        .arg(window->objectName(), when, size, sheet);
    if (window->size() != named)
        problems << QStringLiteral("%1: %2View > Reset window size gives %3x%4, not the %5x%6 "
                                   "it names")
                        .arg(window->objectName(), when)
                        .arg(window->width())
                        .arg(window->height())
                        .arg(named.width())
                        .arg(named.height());
    return problems;
}

// Content of a scroll area that does not show whole in its viewport: with a scroll bar to reach
// it, or cut by the viewport's edge where the area has no bar.
QStringList viewportProblems(const QScrollArea *area, const QString &where)
{
    QStringList problems;
    const QWidget *content = area->widget();
    if (!content || !content->isVisible())
        return problems;
    const QSize room = area->viewport()->size();
    if (area->verticalScrollBar()->isVisible())
        problems << where
                + QStringLiteral(": %1 needs a vertical scroll bar: its page needs %2 px of "
                                 "height, it shows %3")
                      .arg(area->objectName())
                      .arg(qMax(content->height(), content->minimumSizeHint().height()))
                      .arg(room.height());
    else if (!area->verticalScrollBar()->isVisible() && content->height() > room.height())
        problems << where
                + QStringLiteral(": %1 cuts its page at the bottom edge: it needs %2 px, the "
                                 "area shows %3")
                      .arg(area->objectName())
                      .arg(content->height())
                      .arg(room.height());
    if (!area->horizontalScrollBar()->isVisible() && content->width() > room.width())
        problems << where
                + QStringLiteral(": %1 cuts its page at the right edge: it needs %2 px, the area "
                                 "shows %3")
                      .arg(area->objectName())
                      .arg(content->width())
                      .arg(room.width());
    return problems;
}

// Rows of a list that wraps them between words which do not read in whole words at the list's
// width: a word wider than the room the row gives its text (it is cut or elided in its middle),
// or more lines than the row's height shows (the last one elided). A list that may elide with
// tool tips beside a narrow window must still read whole at the size the window resets to.
QStringList wholeWordProblems(QWidget *window, const QString &when)
{
    QStringList problems;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || !wrapsRows(view) || !view->model())
            continue;
        const QAbstractItemModel *model = view->model();
        const QStyleOptionViewItem option = rowOption(view);
        // The room around a row's text, as the style lays a row out on one line.
        const QStyledItemDelegate plain;
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        const int rowCount = qMin(model->rowCount(view->rootIndex()), 500);
        for (int row = 0; row < rowCount; ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect rect = view->visualRect(index);
            if (text.isEmpty() || rect.isEmpty())
                continue;
            QStyleOptionViewItem item = option;
            item.rect = rect;
            const int overhead = qMax(
                0, plain.sizeHint(item, index).width() - item.fontMetrics.horizontalAdvance(text));
            const int room = qMin(rect.width(), view->viewport()->width() - rect.left()) - overhead;
            QTextLayout layout(text, item.font);
            layout.setTextOption(wrap);
            layout.beginLayout();
            QString cutWord;
            int lines = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(qMax(1, room));
                ++lines;
                if (line.naturalTextWidth() > room + 0.5 && cutWord.isEmpty())
                    cutWord = text.mid(line.textStart(), line.textLength()).trimmed();
            }
            layout.endLayout();
            const QString where
                = when + pathOf(view) + QStringLiteral(": row %1 \"%2\"").arg(row).arg(text);
            if (!cutWord.isEmpty())
                problems << where
                        + QStringLiteral(" is cut inside the word \"%1\": it needs %2 px, the "
                                         "row gives its text %3")
                              .arg(cutWord)
                              .arg(item.fontMetrics.horizontalAdvance(cutWord))
                              .arg(room);
            else if (lines * item.fontMetrics.lineSpacing() > rect.height() + 1)
                problems << where
                        + QStringLiteral(" needs %1 lines, its %2 px show fewer: the last is "
                                         "elided")
                              .arg(lines)
                              .arg(rect.height());
        }
    }
    return problems;
}

// Other emulators offer rows plain DOSBox 0.74 does not (a vertical mouse sensitivity in an SVN
// build, the forks' serial mouse and machines): the page shown is filled again as each of them
// would have it and must still show whole at the window's size. The emulator of the gallery's
// state is chosen again afterwards, with the numeric version it had.
QStringList otherEmulatorPageProblems(MainWindow *window)
{
    struct Fork
    {
        core::EmulatorVariant variant;
        const char *name;
        const char *version;
        const char *tag;
        const char *year;
    };
    static const Fork forks[] = {
        {core::EmulatorVariant::DbxExec, "DOSBox-X", "84.2", "DBox-X", "2023"},
        {core::EmulatorVariant::Staging, "DOSBox Staging", "81", "", "2024"},
        {core::EmulatorVariant::DOSBox, "DOSBox 0.74 SVN", "74", "SVN", "2019"},
    };
    mainwindow::PageHostWidget *pages = window->pageHost();
    if (!pages->currentPage())
        return {};
    // The emulator's facts and the numeric version the pages derive from them are given back.
    const core::EmulatorVariant variant = App.CurrentDOSbName;
    const QString version = App.dosboxversion[1];
    const core::BuildTag tag = App.DosbMbStr;
    const QString year = App.dbCreationdate;
    const qint64 vv = App.vv;
    QStringList problems;
    for (const Fork &fork : forks) {
        App.CurrentDOSbName = fork.variant;
        App.dosboxversion[1] = QLatin1String(fork.version);
        App.DosbMbStr = core::parseBuildTag(QString::fromLatin1(fork.tag));
        App.dbCreationdate = QLatin1String(fork.year);
        pages->showSlot(pages->slot());
        settle(window);
        const QString where = QStringLiteral("%1 at %2x%3 under %4")
                                  .arg(window->objectName())
                                  .arg(window->width())
                                  .arg(window->height())
                                  .arg(QLatin1String(fork.name));
        for (const QScrollArea *area : window->findChildren<QScrollArea *>()) {
            if (!area->isVisible())
                continue;
            if (area->horizontalScrollBar()->isVisible())
                problems << where
                        + QStringLiteral(": %1 needs a horizontal scroll bar")
                              .arg(area->objectName());
            problems << viewportProblems(area, where);
        }
    }
    App.CurrentDOSbName = variant;
    App.dosboxversion[1] = version;
    App.DosbMbStr = tag;
    App.dbCreationdate = year;
    App.vv = vv;
    pages->showSlot(pages->slot());
    settle(window);
    return problems;
}

// At the size View > Reset window size sets, the main window is that size, every page shows
// whole (no scroll bar, no control cut by the edge of the page's area) with every control at
// least the size it needs, and no strip of tiles scrolls while there is room for its tiles.
QStringList resetSizeProblems(QMainWindow *window)
{
    QStringList problems = resetWindow(window, QString(), false);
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
    const QString where = QStringLiteral("%1 at %2x%3")
                              .arg(window->objectName())
                              .arg(window->width())
                              .arg(window->height());
    for (const QScrollArea *area : window->findChildren<QScrollArea *>()) {
        if (!area->isVisible())
            continue;
        if (area->horizontalScrollBar()->isVisible())
            problems << where
                    + QStringLiteral(": %1 needs a horizontal scroll bar").arg(area->objectName());
        problems << viewportProblems(area, where);
    }
    problems << wholeWordProblems(window, QStringLiteral("at the reset size: "));
    if (auto *program = qobject_cast<MainWindow *>(window))
        problems << otherEmulatorPageProblems(program);
    for (const QString &problem : layoutProblems(window))
        problems << QStringLiteral("at the reset size: ") + problem;
    return problems;
}

// After the largest text size and back to the smallest, the window can be made as small as
// before, the chosen rows of its lists are in view, and the main window resets to its size.
QStringList textSizeRoundTripProblems(QWidget *window, const QSize &least, bool resetSize)
{
    QStringList problems;
    showTextSizes(window, false);
    const QString when = QStringLiteral("after the largest text size and back to the smallest: ");
    const QSize now = window->minimumSize().expandedTo(window->minimumSizeHint());
    if (now.width() > least.width() + 1 || now.height() > least.height() + 1)
        problems << when
                + QStringLiteral("%1 cannot be made smaller than %2x%3, before it could be %4x%5")
                      .arg(window->objectName())
                      .arg(now.width())
                      .arg(now.height())
                      .arg(least.width())
                      .arg(least.height());
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || qobject_cast<const QHeaderView *>(view))
            continue;
        const QString current = currentRowProblem(view);
        if (!current.isEmpty())
            problems << when + pathOf(view) + QStringLiteral(": ") + current;
    }
    if (auto *main = qobject_cast<QMainWindow *>(window); main && resetSize)
        problems << resetWindow(main, when, true);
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
    // The editor of a list's row takes Return to finish the row, as a text area takes it.
    for (QWidget *up = focus->parentWidget(); up && up != dialog; up = up->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(up))
            return {};
    }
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

// A window made as small as it lets itself be made (the user dragging its corner) still shows
// its wrapped texts whole: Qt gives a top-level window no least height for texts that wrap, so
// that its paragraphs are cut under its buttons. The window gets its size back.
QStringList smallestSizeProblems(QWidget *window)
{
    QStringList problems;
    // A dialog is a window of its own; the gallery shows parts of the main window as windows
    // too, which the main window sizes.
    if (!window->isWindow() || !qobject_cast<QDialog *>(window))
        return problems;
    const QSize size = window->size();
    window->resize(window->minimumSize().expandedTo(QSize(1, 1)));
    settle(window);
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible())
            continue;
        QString fault;
        if (const auto *label = qobject_cast<const QLabel *>(control);
            label && label->wordWrap() && !label->text().isEmpty())
            fault = wrappedHeightProblem(label, QStringLiteral("text"));
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control);
                 button && button->hasHeightForWidth())
            fault = wrappedHeightProblem(button, QStringLiteral("caption"));
        if (!fault.isEmpty())
            problems << QStringLiteral("made as small as it lets itself at %1x%2: %3: %4")
                            .arg(window->width())
                            .arg(window->height())
                            .arg(pathOf(control), fault);
    }
    window->resize(size);
    settle(window);
    return problems;
}

} // namespace

QStringList windowProblems(QWidget *window, const Stage &stage)
{
    QStringList problems = layoutProblems(window);
    // At the size it opens with; the reset size is the user's choice of a smaller one.
    problems << stripRoomInWindowProblems(window);
    problems << pageScrollsWithRoomProblems(window);
    problems << pathChoiceProblems(window);
    // Made as narrow as it lets itself, the main window still shows its whole tool bar.
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->isWindow()) {
        const QSize size = main->size();
        main->resize(main->minimumSize().expandedTo(main->minimumSizeHint()).width(),
                     size.height());
        settle(main);
        for (const QString &problem : toolBarProblems(main))
            problems << QStringLiteral("made as narrow as it lets itself: ") + problem;
        main->resize(size);
        settle(main);
    }
    // The reset size is made for the program's standard font and its own texts: a larger font or
    // a wordier language needs a larger window, which the checks above hold at the size the
    // window asks for.
    auto *main = qobject_cast<QMainWindow *>(window);
    const bool resetSize
        = main && QApplication::font().pointSize() <= kResetSizeFont && !longTextsShown();
    if (resetSize) {
        problems << resetSizeProblems(main);
        if (stage)
            stage(QStringLiteral("reset"));
    }
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    if (showTextSizes(window, true)) {
        for (const QString &problem : layoutProblems(window))
            problems << QStringLiteral("at the largest text size: ") + problem;
        for (const QString &problem : pageScrollsWithRoomProblems(window))
            problems << QStringLiteral("at the largest text size: ") + problem;
        if (stage)
            stage(QStringLiteral("largest"));
        if (resetSize) {
            // The reset size follows the lists' text size: their rows read whole there too.
            const QString when = QStringLiteral("at the reset size at the largest text size: ");
            problems << resetWindow(main, when, false);
            problems << wholeWordProblems(main, when);
        }
        problems << textSizeRoundTripProblems(window, least, resetSize);
    }
    problems << smallestSizeProblems(window);
    // What a caption promises does not change with the font or the language. Pressing every
    // button leaves the window in no state to judge its looks; Return is pressed last, as it
    // holds every signal.
    if (QApplication::font().pointSize() <= kResetSizeFont && !longTextsShown()) {
        problems << sentenceTitleProblems(window);
        problems << missingEllipsisProblems(window);
    }
    if (auto *dialog = qobject_cast<QDialog *>(window))
        problems << returnKeyProblems(dialog);
    return problems;
}

} // namespace gallery
