// In a window mirrored for a language written from right to left (Qt's catalogue of Hebrew,
// Arabic or Persian lays the program out so, while its own texts stay English), a caption or a
// row keeps the place and alignment the mirrored window gives it but reads in its own text's
// direction: "4 axes" is not shown as "axes 4", nor "Set values to default…" as "…Set values to
// default", nor a shortened title with its "…" before it. What each draws is recorded as the
// pieces of text the painter is given, in the order they stand from left to right.

#include <algorithm>
#include <memory>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextItem>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ProgramStyle.h"
#include "common/TestMain.h"
#include "ui/CutOffToolTipDelegate.h"
#include "ui/FocusFrameStyle.h"
#include "ui/MachineTile.h"
#include "ui/SegmentedWidget.h"
#include "ui/TileButton.h"

namespace {

// Keeps the pieces of text drawn on it, with where each starts.
class TextRecorder : public QPaintEngine
{
public:
    TextRecorder()
        : QPaintEngine(AllFeatures)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &place, const QPixmap &, const QRectF &) override
    {
        m_pictures.push_back(painter()->transform().mapRect(place));
    }
    // The engine's own falls back on the other of its overloads, which falls back on this one.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    // Frames and focus marks are drawn as paths, of which only the text's place matters here.
    void drawPath(const QPainterPath &) override { }
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        m_pieces.push_back({painter()->transform().map(at), item.text()});
    }
    Type type() const override { return User; }

    // What was drawn, its pieces put together line by line from left to right.
    QString readFromTheLeft() const
    {
        std::vector<std::pair<QPointF, QString>> pieces = m_pieces;
        std::stable_sort(pieces.begin(), pieces.end(), [](const auto &a, const auto &b) {
            if (qAbs(a.first.y() - b.first.y()) > 2)
                return a.first.y() < b.first.y();
            return a.first.x() < b.first.x();
        });
        QString text;
        for (const auto &piece : pieces)
            text += piece.second;
        // The marks that hold a text's direction draw nothing.
        text.remove(QChar(0x202A)).remove(QChar(0x202C));
        return text;
    }

    // Where the leftmost piece starts; -1 where nothing was drawn.
    qreal leftmost() const
    {
        qreal left = -1;
        for (const auto &piece : m_pieces) {
            if (left < 0 || piece.first.x() < left)
                left = piece.first.x();
        }
        return left;
    }

    // Where the pieces of text start and the pictures stand.
    const std::vector<std::pair<QPointF, QString>> &pieces() const { return m_pieces; }
    const std::vector<QRectF> &pictures() const { return m_pictures; }

private:
    std::vector<std::pair<QPointF, QString>> m_pieces;
    std::vector<QRectF> m_pictures;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize size)
        : m_size(size)
    {
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }
    const TextRecorder &recorder() const { return m_engine; }

protected:
    int metric(PaintDeviceMetric which) const override
    {
        switch (which) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(which);
        }
    }

private:
    QSize m_size;
    mutable TextRecorder m_engine;
};

// What `widget` draws of text.
std::unique_ptr<RecordingDevice> drawnText(QWidget *widget)
{
    auto device = std::make_unique<RecordingDevice>(widget->size());
    // A widget drawn into a painter of another device draws with that painter's direction, as it
    // draws with its own on the screen.
    QPainter painter(device.get());
    painter.setLayoutDirection(widget->layoutDirection());
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return device;
}

// What `widget` shows of text, read from the left.
QString shownText(QWidget *widget)
{
    return drawnText(widget)->recorder().readFromTheLeft();
}

enum class Control { PushButton, CheckBox, ToolButton, GroupBox, Tile, MachineTile, Row, MenuItem };

} // namespace

Q_DECLARE_METATYPE(Control)

class TestCaptionDirection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::useFocusFrameStyle(); }

    // In the styles Qt has on Linux: a user may choose the Windows style.
    void englishReadsLeftToRight_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<Control>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("shownMirrored");
        const QString ellipsis(QChar(0x2026));
        const QString more = QStringLiteral("Set values to default") + ellipsis;
        const QString info = QStringLiteral("Game info") + ellipsis;
        const QString axes = QStringLiteral("4 axes");
        const QString options = QStringLiteral("Screen options:");
        const QString scale = QStringLiteral("2 x");
        // A title too long for its row is shortened at its end.
        const QString shortened = QStringLiteral("Starlight Cour") + ellipsis;
        const struct
        {
            const char *name;
            Control control;
            QString text;
            QString shown;
            QString shownMirrored;
        } rows[] = {
            {"push button", Control::PushButton, more, more, more},
            {"check box", Control::CheckBox, axes, axes, axes},
            {"tool button", Control::ToolButton, info, info, info},
            {"group box", Control::GroupBox, options, options, options},
            {"tile", Control::Tile, axes, axes, axes},
            {"machine tile", Control::MachineTile, scale, scale, scale},
            // A wizard's step back points the way the row goes: in a mirrored window its arrow
            // stands at the right, drawn mirrored to point there.
            {"step back", Control::PushButton, QStringLiteral("< &Back"), QStringLiteral("< Back"),
             QStringLiteral("Back <")},
            {"step on", Control::PushButton, QStringLiteral("&Next >"), QStringLiteral("Next >"),
             QStringLiteral("> Next")},
            // A menu item's shortcut stands at its other end.
            {"menu item", Control::MenuItem, info, info + QStringLiteral("Ctrl++"),
             QStringLiteral("Ctrl++") + info},
            {"row shortened", Control::Row,
             QStringLiteral("Starlight Courier 4: The Hidden Oracle"), shortened, shortened},
        };
        for (const char *style : {"Fusion", "Windows"}) {
            for (const auto &row : rows)
                QTest::addRow("%s, %s", row.name, style)
                    << QString::fromLatin1(style) << row.control << row.text << row.shown
                    << row.shownMirrored;
        }
    }
    void englishReadsLeftToRight()
    {
        QFETCH(QString, style);
        const mvtest::ProgramStyleOver styled(style);
        QFETCH(Control, control);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, shownMirrored);
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QWidget window;
            window.setLayoutDirection(direction);
            auto *layout = new QVBoxLayout(&window);
            QWidget *drawn = nullptr;
            switch (control) {
            case Control::PushButton:
                drawn = new QPushButton(text);
                break;
            case Control::CheckBox:
                drawn = new QCheckBox(text);
                break;
            case Control::ToolButton: {
                auto *button = new QToolButton;
                button->setText(text);
                drawn = button;
                break;
            }
            case Control::GroupBox:
                drawn = new QGroupBox(text);
                drawn->setMinimumSize(200, 60);
                break;
            case Control::Tile: {
                // On one line, as a joystick tile with room for it shows it.
                auto *tile = new ui::TileButton(text);
                tile->setSingleLineCaption(true);
                drawn = tile;
                break;
            }
            case Control::MachineTile: {
                auto *tile = new ui::MachineTile(QStringLiteral("Tile"));
                tile->setKey(text, {});
                drawn = tile;
                break;
            }
            case Control::MenuItem:
                // A window of its own, drawn below.
                break;
            case Control::Row: {
                // A list of one column as wide as the list, as the games list's titles.
                auto *list = new QTreeWidget;
                list->setItemDelegate(new ui::CutOffToolTipDelegate(list));
                list->setHeaderHidden(true);
                list->setRootIsDecorated(false);
                list->addTopLevelItem(new QTreeWidgetItem({text}));
                list->setFixedWidth(list->fontMetrics().horizontalAdvance(
                                        QStringLiteral("Starlight Cour") + QChar(0x2026))
                                    + 2 * list->frameWidth() + 12);
                list->setFixedHeight(4 * list->fontMetrics().lineSpacing());
                drawn = list;
                break;
            }
            }
            if (control == Control::MenuItem) {
                QMenu menu;
                menu.setLayoutDirection(direction);
                menu.addAction(text)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
                menu.ensurePolished();
                menu.adjustSize();
                QCOMPARE(shownText(&menu).remove(QLatin1Char(' ')),
                         QString(direction == Qt::LeftToRight ? shown : shownMirrored)
                             .remove(QLatin1Char(' ')));
                continue;
            }
            layout->addWidget(drawn);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QWidget *surface
                = control == Control::Row ? static_cast<QTreeWidget *>(drawn)->viewport() : drawn;
            QString read = shownText(surface);
            if (control == Control::Row) {
                // Shortened where the row's room ends, whatever font the test has.
                const qsizetype cut = read.indexOf(QChar(0x2026));
                QVERIFY2(cut > 0 && read.endsWith(QChar(0x2026)), qPrintable(read));
                QVERIFY2(text.startsWith(read.left(cut)), qPrintable(read));
                continue;
            }
            // A caption may wrap between its words.
            const QString expected = direction == Qt::LeftToRight ? shown : shownMirrored;
            QCOMPARE(read.remove(QLatin1Char(' ')), QString(expected).remove(QLatin1Char(' ')));
        }
    }

    // A push button's caption stands beside its icon, at the icon's left in a mirrored window as
    // at its right in a left-to-right one: not at the button's far end.
    void captionStandsBesideItsIcon_data()
    {
        QTest::addColumn<bool>("segment");
        QTest::newRow("push button") << false;
        QTest::newRow("chosen segment") << true;
    }
    void captionStandsBesideItsIcon()
    {
        QFETCH(bool, segment);
        const QString caption = QStringLiteral("Run in windowed mode");
        QPixmap picture(16, 16);
        picture.fill(Qt::darkBlue);
        // Where the icon stands left to right.
        QRectF iconLeftToRight;
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QWidget window;
            window.setLayoutDirection(direction);
            auto *layout = new QVBoxLayout(&window);
            QPushButton *button
                = segment ? new ui::SegmentButton(caption) : new QPushButton(caption);
            button->setIcon(QIcon(picture));
            button->setIconSize(picture.size());
            button->setChecked(segment);
            button->setFixedWidth(3 * button->sizeHint().width());
            layout->addWidget(button);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const std::unique_ptr<RecordingDevice> drawn = drawnText(button);
            const auto &pictures = drawn->recorder().pictures();
            const auto shown
                = std::find_if(pictures.begin(), pictures.end(), [&](const QRectF &at) {
                      return at.size() == QSizeF(picture.size());
                  });
            QVERIFY(shown != pictures.end());
            const auto &pieces = drawn->recorder().pieces();
            QCOMPARE(pieces.size(), size_t(1));
            const qreal start = pieces.front().first.x();
            const qreal end = start + button->fontMetrics().horizontalAdvance(caption);
            const bool mirrored = direction == Qt::RightToLeft;
            const qreal gap = mirrored ? shown->left() - end : start - shown->right();
            QVERIFY2(gap >= 0 && gap < 2 * button->fontMetrics().averageCharWidth(),
                     qPrintable(QStringLiteral("%1 px between the icon and the caption, %2")
                                    .arg(gap)
                                    .arg(QLatin1String(mirrored ? "mirrored" : "left to right"))));
            if (mirrored)
                QCOMPARE(shown->left(), button->width() - iconLeftToRight.right());
            else
                iconLeftToRight = *shown;
        }
    }

    // The rows of a drop-down list read in their own text's direction too, where the style shows
    // the list as a list and not as a menu (QComboBox's own rows, not the program's delegates):
    // "4 axes", "Set values to default…", at the right of a mirrored window's list.
    void dropDownRowsReadLeftToRight()
    {
        const QString axes = QStringLiteral("4 axes");
        const QString more = QStringLiteral("Set values to default") + QChar(0x2026);
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QWidget window;
            window.setLayoutDirection(direction);
            auto *layout = new QVBoxLayout(&window);
            auto *combo = new QComboBox;
            // The program's style over one whose drop-down lists are lists.
            auto *style = new ui::FocusFrameStyle(QStyleFactory::create(QStringLiteral("Windows")));
            style->setParent(&window);
            combo->setStyle(style);
            QStyleOptionComboBox option;
            option.initFrom(combo);
            QVERIFY(!style->styleHint(QStyle::SH_ComboBox_Popup, &option, combo));
            combo->addItems({axes, more});
            combo->insertSeparator(1);
            combo->setMinimumWidth(4 * combo->fontMetrics().horizontalAdvance(more));
            layout->addWidget(combo);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            combo->showPopup();
            QWidget *rows = combo->view()->viewport();
            QTRY_VERIFY(rows->isVisible());
            const std::unique_ptr<RecordingDevice> drawn = drawnText(rows);
            QCOMPARE(drawn->recorder().readFromTheLeft().remove(QLatin1Char(' ')),
                     QString(axes + more).remove(QLatin1Char(' ')));
            // At the side the window's lines start.
            const qreal start = drawn->recorder().leftmost();
            QCOMPARE(start > rows->width() / 2.0, direction == Qt::RightToLeft);
            // The separator keeps its thin row.
            const int separator = combo->view()->visualRect(combo->model()->index(1, 0)).height();
            QVERIFY2(separator < combo->fontMetrics().height(),
                     qPrintable(QString::number(separator)));
            combo->hidePopup();
        }
    }

    // A label stands where the window's lines start, as the controls around it do: at the right
    // in a mirrored window, whatever language its text is in.
    void labelsStartWhereLinesStart_data()
    {
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("one line") << false;
        QTest::newRow("wrapped") << true;
    }
    void labelsStartWhereLinesStart()
    {
        QFETCH(bool, wrapped);
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QWidget window;
            window.setLayoutDirection(direction);
            auto *layout = new QVBoxLayout(&window);
            auto *label = new QLabel(QStringLiteral("Choose a mode:"));
            label->setWordWrap(wrapped);
            label->setMinimumWidth(4 * label->fontMetrics().horizontalAdvance(label->text()));
            layout->addWidget(label);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const qreal start = drawnText(label)->recorder().leftmost();
            QVERIFY(start >= 0);
            QCOMPARE(start > label->width() / 2.0, direction == Qt::RightToLeft);
            QCOMPARE(shownText(label), label->text());
        }
    }
};

MV_TEST_MAIN(TestCaptionDirection)
#include "tst_captiondirection.moc"
